/*
 * Keeps the windows in one registry, hides them at the start, and raises an event when the last
 * one closes. inst() relies on OnWake to set the shared reference while the template is being
 * instantiated. Init may be reached from several places and does its work once.
 */
#include "edition/envelopes/windows/hongbao_uis.h"

#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <limits>

namespace nightjar::HongbaoStarter {
namespace {

constexpr int kLast = std::numeric_limits<int>::max();  // a sibling index past the end

}  // namespace

NIGHTJAR_CLASS(HongbaoUIs);

void HongbaoUIs::Describe(Type<HongbaoUIs>& type)
{
    type.Field("uis", &HongbaoUIs::uis).Required();
}

HongbaoUIs& HongbaoUIs::inst()
{
    if (!shared) {
        Instantiate(Content::Load<HongbaoUIs>(kTemplate));
    }
    shared->Init();
    return *shared;
}

void HongbaoUIs::Init()
{
    if (inited) {
        return;
    }
    // Set before the loop, so that a window coming back through inst() while it hides does not
    // start the loop again.
    inited = true;
    canvas = Get<Canvas>();
    for (const Ref<HongbaoUI>& ui : uis) {
        ui->Hide(true);
    }
}

void HongbaoUIs::OnWake()
{
    Init();
    if (!shared) {
        shared = this;
    } else if (shared != this) {
        Destroy(Ref<Object>(GetObject()));
    }
}

void HongbaoUIs::OnStart()
{
    Init();
    canvas->GetTransform().SetSiblingIndex(kLast);
    // At least 1001 and at most 10000, which leaves the tips room above.
    canvas->SetSortingOrder(std::min(HighestSortOrder() + 1, MAX_CANVAS_SORT_ORDER));
}

void HongbaoUIs::OnDestroy()
{
    // A surplus registry that OnWake destroys must not clear the reference to the one in use.
    if (shared == this) {
        shared = nullptr;
    }
}

void HongbaoUIs::Hide(Ref<HongbaoUI> ui)
{
    const bool wasShowing = isShowingAny();
    ui->Hide(true);
    // The window's handler may have opened another window by now; then the rest of the game is not
    // told to resume.
    if (wasShowing && !isShowingAny()) {
        onHongbaoUIHide.Raise();
    }
}

void HongbaoUIs::HideAll()
{
    const bool wasShowing = isShowingAny();
    for (const Ref<HongbaoUI>& ui : uis) {
        if (ui->GetObject().IsActiveSelf()) {
            ui->Hide(true);
        }
    }
    if (wasShowing) {
        onHongbaoUIHide.Raise();
    }
}

bool HongbaoUIs::isShowingAny() const
{
    return std::ranges::any_of(uis, [](const Ref<HongbaoUI>& ui) { return ui->GetObject().IsActive(); });
}

void HongbaoUIs::SetVisible(bool visible)
{
    // Only the canvas is switched: the windows stay active, isShowingAny() answers as before, and
    // neither event is raised.
    canvas->SetEnabled(visible);
}

int HongbaoUIs::HighestSortOrder()
{
    int highest = kLowestSortOrder;
    // Inactive canvases count as well, since they may be switched on later.
    for (const Ref<Canvas>& other : Scenes::FindAll<Canvas>(Inactive::Include)) {
        highest = std::max(highest, other->SortingOrder());
    }
    return highest;
}

}  // namespace nightjar::HongbaoStarter
