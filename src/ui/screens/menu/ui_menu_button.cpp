/*
 * Shows one menu entry in one of three looks, with SetState as the single point that turns a state
 * into background, opacity, mark and pulse. Clone stamps out further buttons from a template and
 * fills them from an entry's data.
 */
#include "ui/screens/menu/ui_menu_button.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/screens/menu/ui_menu_buttons_data.h"

namespace nightjar {

NIGHTJAR_CLASS(UIMenuButton);

void UIMenuButton::Describe(nightjar::Type<UIMenuButton>& described)
{
    described.Extends<UIButton>();
    described.Field("type", &UIMenuButton::type);
    described.Field("state", &UIMenuButton::state);
    described.Field("content", &UIMenuButton::content).Required();
    described.Field("buttonBG", &UIMenuButton::buttonBG).Required();
    described.Field("lockedBGSprite", &UIMenuButton::lockedBGSprite).Required();
    described.Field("unlockedBGSprite", &UIMenuButton::unlockedBGSprite).Required();
    described.Field("notificationObj", &UIMenuButton::notificationObj).Required();
    described.Field("icon", &UIMenuButton::icon).Required();
    described.Field("title", &UIMenuButton::title).Required();
}

void UIMenuButton::OnEnable()
{
    UIButton::OnEnable();
    // The look is applied again from the stored state each time the button is enabled.
    SetState(state);
}

Ref<UIMenuButton> UIMenuButton::Clone(const UIMenuButtonData& buttonData, Ref<Transform> parent)
{
    const Ref<UIMenuButton> copy = Instantiate<UIMenuButton>(this, {.parent = parent});
    copy->GetObject().SetName(std::string(NameOf(buttonData.type)));
    // The copy is activated even if the template is kept inactive. Enabling applies the template's
    // state, so the entry's own state is set last.
    copy->GetObject().SetActive(true);
    copy->type = buttonData.type;
    copy->icon->SetSprite(buttonData.icon);
    copy->title->SetText(buttonData.locTitle.Value());
    copy->SetState(buttonData.state);
    return copy;
}

void UIMenuButton::SetState(State newState)
{
    state = newState;
    // Both parts are set on every change, so going from Notified to Locked also removes the mark
    // and the pulse.
    SetLocked(state == State::Locked);
    SetNotification(state == State::Notified);
}

void UIMenuButton::SetLocked(bool isLocked)
{
    // Called directly, this changes the look but not the stored state, and the next SetState or
    // enabling overrides it.
    buttonBG->SetSprite(isLocked ? lockedBGSprite : unlockedBGSprite);
    content->SetAlpha(isLocked ? lockedAlpha : normalAlpha);
}

void UIMenuButton::SetNotification(bool isNotified)
{
    notificationObj->SetActive(isNotified);
    autoScale = isNotified;
}

}  // namespace nightjar
