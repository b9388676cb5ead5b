/*
 * Builds the row of level icons for a pack, then fades, recolours or moves it as a whole. Build
 * replaces the icons and derives their states from their place relative to the current level, and
 * the other methods work on the icons it left. ChangeColors and ChangeState pass over icons in the
 * Clear state, which include the current level if it was built without blinkingLast. Fade only
 * starts a tween or the PopIn routine and does not wait for it.
 */
#include "ui/hud/ui_level_progess_node.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "levels/progression/level_pack.h"
#include "services/localisation/localized_string.h"

namespace nightjar {
namespace {

using State = UILevelProgessLevelIcon::State;

constexpr int kLongPack = 7;         // levels
constexpr float kFadeInTime = 0.5f;  // seconds
constexpr float kFadeOutTime = 1.5f;

constexpr float kDropTime = 0.6f;
constexpr float kDroppedY = -300;
constexpr float kPopStartScale = 0.4f;
constexpr float kPopScale = 1.65f;
constexpr float kPopTime = 0.9f;
constexpr float kPopHold = 1.72f;
constexpr float kReturnTime = 0.2f;

}  // namespace

NIGHTJAR_CLASS(UILevelProgessNode);

void UILevelProgessNode::Describe(Type<UILevelProgessNode>& type)
{
    type.Field("iconPrefab", &UILevelProgessNode::iconPrefab).Required();
    type.Field("iconsLayout", &UILevelProgessNode::iconsLayout).Required();
    type.Field("portraitIcon", &UILevelProgessNode::portraitIcon).Required();
    type.Field("canvasGroup", &UILevelProgessNode::canvasGroup).Required();
    type.Field("contractNHighLevels", &UILevelProgessNode::contractNHighLevels);
    type.Field("contractNLowLevels", &UILevelProgessNode::contractNLowLevels);
}

void UILevelProgessNode::Build(Ref<LevelPack> pack, int currentPack, int currentLevel, bool blinkingLast,
                               bool blinkingPrev, bool transitionToRed)
{
    for (const Ref<UILevelProgessLevelIcon>& icon : std::exchange(icons, {})) {
        // Switched off as well, so that it takes no room in the row for the rest of this frame.
        icon->GetObject().SetActive(false);
        Destroy(icon->GetObject());
    }
    ShowHeader(pack->GetLevelsCount(), currentPack);

    // With currentLevel 2 in a pack of five and only blinkingLast set, levels 0 and 1 are red, 2
    // blinks yellow and 3 is clear. Level 4 is the boss and gets no icon.
    const auto stateOf = [&](int level) {
        if (level < currentLevel) {
            return blinkingPrev ? State::RedBlinking : State::Red;
        }
        if (level == currentLevel && blinkingLast) {
            return transitionToRed ? State::TransitionToRed : State::YellowBlinking;
        }
        return State::Clear;
    };
    for (int level = 0; level < pack->GetLevelsCount() - 1; ++level) {
        const Ref<UILevelProgessLevelIcon> icon = icons.emplace_back(Instantiate(iconPrefab, {.parent = iconsLayout}));
        icon->SetLevelType(pack->GetLevelInfo(level).overrideLevelType);
        icon->SetState(stateOf(level), 0);
    }
    portraitIcon->SetSprite(pack->GetBossAvatar());
    CloseRow();
}

void UILevelProgessNode::Fade(bool appear, bool finished)
{
    // Fading out ignores the finished flag and leaves the object active at zero alpha.
    if (!appear) {
        FadeGroup(1, 0, kFadeOutTime);
    } else if (finished) {
        StartRoutine(PopIn());
    } else {
        FadeGroup(0, 1, kFadeInTime);
    }
}

void UILevelProgessNode::ChangeColors(Color blinkingColor, Color passedColor)
{
    for (const Ref<UILevelProgessLevelIcon>& icon : icons) {
        if (icon->GetState() != State::Clear) {
            // The colours are only stored here. Blinking icons pick them up on their next frame,
            // but a Red one keeps its old paint until SetState, so a ChangeState that should show
            // them goes after this.
            icon->SetBlinkingColor(blinkingColor);
            icon->SetPassedColor(passedColor);
        }
    }
}

void UILevelProgessNode::ChangeState(State newState, float startTimerValue)
{
    for (const Ref<UILevelProgessLevelIcon>& icon : icons) {
        if (icon->GetState() != State::Clear) {
            icon->SetState(newState, startTimerValue);
        }
    }
}

Vec3 UILevelProgessNode::GetElementPosition(int i) const
{
    // The index may lie past the row, as it does for the boss's level, or the icon may be gone.
    return icons.HasIndex(i) && icons[i] ? icons[i]->GetTransform().Position() : Vec3();
}

void UILevelProgessNode::ShowHeader(int levels, int currentPack)
{
    // The boss's level counts too, so a pack of seven, with six icons, is already long.
    const bool isLong = levels >= kLongPack;
    contractN = isLong ? contractNHighLevels : contractNLowLevels;
    if (const Ref<Text> other = isLong ? contractNLowLevels : contractNHighLevels) {
        other->GetObject().SetActive(false);
    }
    if (contractN) {
        contractN->GetObject().SetActive(true);
        contractN->SetText(fmt::format("{} {}", LocalizedConstants::Contract.Value(), currentPack));
    }
}

void UILevelProgessNode::CloseRow()
{
    // Counting up leaves the icons already placed where they are, and everything else in the row
    // ends up after them.
    for (int i = 0; i < icons.Count(); ++i) {
        icons[i]->GetTransform().SetSiblingIndex(i);
    }
    if (const Ref<Layout> row = iconsLayout->Get<Layout>()) {
        row->Update();
    }
}

void UILevelProgessNode::FadeGroup(float from, float to, float seconds)
{
    // An earlier fade would go on writing the alpha against the new one.
    Tweens::Kill(canvasGroup.Get());
    canvasGroup->SetAlpha(from);
    canvasGroup->TweenAlpha(to, seconds);
}

Routine UILevelProgessNode::PopIn()
{
    FadeGroup(0, 1, kDropTime);
    // Read before the drop starts, since this is where the row returns to. The drop goes to a
    // fixed y, not to an offset from this one.
    const float homeY = iconsLayout->AnchoredPosition().y;
    iconsLayout->TweenAnchoredY(kDroppedY, kDropTime);
    iconsLayout->SetLocalScale(kPopStartScale);
    iconsLayout->TweenScale(kPopScale, kPopTime).SetEase(Ease::OutElastic, 1, 1);
    // Outlasts the 0.9 s pop, so the row stands large for about 0.8 s and no earlier tween is left
    // to fight the return.
    co_await Seconds(kPopHold);

    iconsLayout->TweenAnchoredY(homeY, kReturnTime);
    iconsLayout->TweenScale(1, kReturnTime).SetEase(Ease::InCirc);
}

}  // namespace nightjar
