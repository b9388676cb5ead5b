/*
 * Keeps the registered canvases and layouts and takes them through a frame. SendEvents fits the
 * canvases and routes the pointers; LayOut fits them again and runs the layouts, deepest first;
 * DrawOverlays paints the overlay canvases when the rendering event fires. Adding a canvas or
 * layout, or a new hierarchy version, makes the next LayOut measure the depths and hand out the
 * renderers afresh.
 */
#include "engine/ui/interface.h"

#include "engine/input/input.h"
#include "engine/render/rendering.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace nightjar {
namespace {

int DepthOf(const Component& component)
{
    int depth = 0;
    for (Ref<Transform> above = component.GetTransform().Parent(); above; above = above->Parent()) {
        ++depth;
    }
    return depth;
}

// Tuples compare from the left and false comes before true, so overlays rank in front of all
// camera canvases. An overlay takes 0 as its second part, so its camera is never dereferenced.
auto RankOf(const Canvas* canvas)
{
    return std::tuple(canvas->IsOverlay(), canvas->IsOverlay() ? 0 : canvas->GetCamera()->order,
                      canvas->SortingOrder());
}

}  // namespace

Interface::Interface()
{
    Rendering::EventOverlay().Add(this, &Interface::DrawOverlays);
}

Ref<Graphic> Interface::GraphicAt(Vec2 screenPoint)
{
    const List<Canvas*>& all = Canvases();
    for (auto canvas = all.rbegin(); canvas != all.rend(); ++canvas) {
        if (const Ref<Graphic> graphic = (*canvas)->IsSeen() ? (*canvas)->GraphicAt(screenPoint) : nullptr) {
            return graphic;
        }
    }
    return {};
}

const List<Canvas*>& Interface::Canvases()
{
    List<Canvas*>& all = Instance().canvases;
    // Ranks can change without notice, so the order is checked at each call. The stable sort keeps
    // canvases of equal rank from swapping places.
    if (!std::ranges::is_sorted(all, {}, RankOf)) {
        std::ranges::stable_sort(all, {}, RankOf);
    }
    return all;
}

void Interface::Add(Canvas& canvas)
{
    canvases.push_back(&canvas);
    // An empty value differs from every version, so the next LayOut follows the hierarchy even if
    // its version has stood still.
    followedHierarchy.reset();
}

void Interface::Remove(Canvas& canvas)
{
    canvases.Remove(&canvas);
}

void Interface::Add(Layout& layout)
{
    layouts.push_back({&layout});
    followedHierarchy.reset();
}

void Interface::Remove(Layout& layout)
{
    std::erase_if(layouts, [&](const NestedLayout& nested) { return nested.layout == &layout; });
}

void Interface::SendEvents()
{
    FitCanvases();
    Guarded(this, "input", [this] { router.Route(Input::Pointers()); });
}

void Interface::LayOut()
{
    FitCanvases();
    if (std::exchange(followedHierarchy, World::HierarchyVersion()) != World::HierarchyVersion()) {
        FollowHierarchy();
    }
    // The first pass carries sizes outwards. The second settles what an outer layout has resized.
    for (int pass = 0; pass < 2; ++pass) {
        for (const NestedLayout& nested : layouts) {
            Guarded(nested.layout, "layout", [&] { nested.layout->Update(); });
        }
    }
}

void Interface::FitCanvases()
{
    for (Canvas* canvas : canvases) {
        canvas->Fit();
    }
}

void Interface::FollowHierarchy()
{
    for (NestedLayout& nested : layouts) {
        nested.depth = DepthOf(*nested.layout);
    }
    std::ranges::stable_sort(layouts, std::greater(), &NestedLayout::depth);
    // All canvases let go before the first one adopts, so a renderer that has moved to another
    // canvas is given up before it is taken.
    std::ranges::for_each(canvases, &Canvas::ReleaseRenderers);
    std::ranges::for_each(canvases, &Canvas::AdoptRenderers);
}

void Interface::DrawOverlays(DrawList& list)
{
    for (Canvas* canvas : Canvases()) {
        if (canvas->IsOverlay()) {
            canvas->Paint(list);
        }
    }
}

}  // namespace nightjar
