/*
 * Fades the play overlay in and runs its short effects, which are started by one call and left to
 * end by themselves. The flash turns itself off, a flying message is destroyed after its lifetime,
 * and combo words are handed on to the kill text. Presses of the weapon button are passed on
 * through this menu's own event, and only while the menu is enabled.
 */
#include "ui/hud/ui_game_menu.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/hud/ui_kill_text.h"
#include "ui/hud/ui_weapon_button_node.h"

namespace nightjar {
namespace {

constexpr float kAppearTime = 0.3f;  // seconds
constexpr float kFlashAlpha = 0.23f;
constexpr float kFlashTime = 0.33f;
constexpr float kMessageLifetime = 3;

}  // namespace

NIGHTJAR_CLASS(UIGameMenu);

void UIGameMenu::Describe(Type<UIGameMenu>& type)
{
    type.Field("canvasGroup", &UIGameMenu::canvasGroup).Required();
    type.Field("flash", &UIGameMenu::flash).Required();
    type.Field("killsText", &UIGameMenu::killsText).Required();
    type.Field("weaponButton", &UIGameMenu::weaponButton);
    type.Field("animationComingSoon", &UIGameMenu::animationComingSoon).Required();
    type.Field("flyingParent", &UIGameMenu::flyingParent).Required();
    type.Field("soonShift", &UIGameMenu::soonShift);
}

void UIGameMenu::Appear()
{
    GetObject().SetActive(true);
    canvasGroup->TweenAlpha(1, kAppearTime);
}

void UIGameMenu::FlashScreen()
{
    // Ends a flash that is still running, so that its completion switches the image off before the
    // next line switches it on. Coming later, it would cut the new flash short.
    Tweens::Complete(flash.Get());
    flash->SetEnabled(true);
    flash->SetAlpha(kFlashAlpha);
    flash->TweenAlpha(0, kFlashTime).OnComplete([this] { flash->SetEnabled(false); });
}

void UIGameMenu::ShowComboKillWord(const std::string& word, Color comboKill, bool big)
{
    killsText->PlaceText(word, comboKill, big);
}

void UIGameMenu::SetFlyingMessage(Vec3 position, const std::string& message)
{
    const Ref<Object> note = Instantiate(animationComingSoon, {.parent = flyingParent});
    note->GetTransform().SetLocalPose(position + soonShift, Quat());
    note->GetInChildren<Text>()->SetText(message);
    Destroy(note, kMessageLifetime);
}

void UIGameMenu::OnEnable()
{
    // The Add here is matched by the Remove in OnDisable, so enabling the menu again does not make
    // one press raise the event twice.
    if (weaponButton) {
        weaponButton->EventSwitchWeaponButtonPressed.Add(this, &UIGameMenu::OnSwitchWeapon);
    }
}

void UIGameMenu::OnDisable()
{
    if (weaponButton) {
        weaponButton->EventSwitchWeaponButtonPressed.Remove(this, &UIGameMenu::OnSwitchWeapon);
    }
}

}  // namespace nightjar
