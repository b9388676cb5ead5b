/*
 * Folds and unfolds the settings column by moving its background, its cog and its entries
 * together. `Toggle` flips `settingsOpened` and calls the derived panel's `OpenSettings`, which is
 * expected to show its entries through `AppearImg` and then call `Unfold` with its height. Folding
 * goes through the virtual `HideEntries`, so a panel with more entries can add its own.
 */
#include "ui/screens/settings/settings_panel.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {

namespace {

constexpr float kFoldedAngle = -7;
// This is a quarter turn from the folded angle: -7 - 90 = -97 degrees.
constexpr float kUnfoldedAngle = -97;
constexpr float kTurnTime = 0.3f;
constexpr float kFoldTime = 0.2f;
constexpr float kEntryFadeTime = 0.3f;

}  // namespace

void SettingsPanel::Describe(Type<SettingsPanel>& type)
{
    type.Field("settimgsImg", &SettingsPanel::settimgsImg).Required();
    type.Field("bgImg", &SettingsPanel::bgImg).Required();
    type.Field("vibroImg", &SettingsPanel::vibroImg).Required();
    type.Field("soundImg", &SettingsPanel::soundImg).Required();
    type.Field("infoImg", &SettingsPanel::infoImg).Required();
    type.Field("vibroBtn", &SettingsPanel::vibroBtn).Required();
    type.Field("soundBtn", &SettingsPanel::soundBtn).Required();
    type.Field("infoBtn", &SettingsPanel::infoBtn).Required();
    type.Field("soundSpr", &SettingsPanel::soundSpr);
    type.Field("vibroSpr", &SettingsPanel::vibroSpr);
    type.Field("zeroColor", &SettingsPanel::zeroColor);
    type.Field("settingsOpened", &SettingsPanel::settingsOpened);
    type.Rule(&SettingsPanel::Check);
}

void SettingsPanel::Check(Complaints& complaints) const
{
    if (soundSpr.Count() != 2) {
        complaints.emplace_back("soundSpr needs two sprites: on, then muted");
    }
    if (vibroSpr.Count() != 2) {
        complaints.emplace_back("vibroSpr needs two sprites: on, then muted");
    }
}

void SettingsPanel::Toggle()
{
    settingsOpened = !settingsOpened;
    if (settingsOpened) {
        OpenSettings();
    } else {
        CloseSettings();
    }
}

void SettingsPanel::Unfold(float height)
{
    bgImg->GetRectangle().TweenOwnSize({kFoldedSize, height}, kFoldTime).SetEase(Ease::Linear);
    TurnCog(kUnfoldedAngle);
    // The switches may have changed while the panel was folded, so their pictures are refreshed at
    // each unfolding.
    UpdateSettings();
}

void SettingsPanel::CloseSettings()
{
    // The entries go at once, before the background starts to shrink beneath them.
    HideEntries();
    bgImg->GetRectangle().TweenOwnSize(Vec2(kFoldedSize), kFoldTime).SetEase(Ease::OutSine);
    TurnCog(kFoldedAngle);
}

void SettingsPanel::CloseSettingsInstant()
{
    HideEntries();
    bgImg->GetRectangle().SetOwnSize(Vec2(kFoldedSize));
    settimgsImg->GetTransform().SetLocalEuler({0, 0, kFoldedAngle});
}

void SettingsPanel::HideEntries()
{
    for (const Ref<UIButton>& button : {vibroBtn, soundBtn, infoBtn}) {
        button->GetObject().SetActive(false);
    }
}

void SettingsPanel::TurnCog(float degrees)
{
    settimgsImg->GetTransform().TweenLocalRotation(FromEuler({0, 0, degrees}), kTurnTime).SetEase(Ease::OutBack);
}

void SettingsPanel::AppearImg(Image& img, float delay) const
{
    img.GetTransform().Parent()->GetObject().SetActive(true);
    // A fade left from an earlier opening would otherwise go on changing the alpha alongside the
    // new one.
    Tweens::Kill(&img);
    // The picture waits at this colour through the delay. Only its alpha is animated afterwards,
    // so the red, green and blue set here are the ones that it keeps.
    img.SetColor(zeroColor);
    img.TweenAlpha(1, kEntryFadeTime).SetDelay(delay);
}

void SettingsPanel::ShowSwitches(bool soundIsMuted, bool vibroIsMuted)
{
    // Both lists are indexed without a test and rely on `Check` having asked for two sprites.
    vibroImg->SetSprite(vibroSpr[vibroIsMuted ? 1 : 0]);
    soundImg->SetSprite(soundSpr[soundIsMuted ? 1 : 0]);
}

}  // namespace nightjar
