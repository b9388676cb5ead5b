/*
 * Shows a boss's name in the text that belongs to its type, and springs the whole label in and out
 * by its scale. `Init` must come first, because it chooses the `label` that `Appear` and `Fade`
 * switch through `SetShown`.
 */
#include "ui/boss/ui_boss_fight_label.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace nightjar {
namespace {

constexpr float kSpringTime = 0.5f;
constexpr float kSpringAmplitude = 1.5f;
constexpr float kSpringPeriod = 0.3f;

}  // namespace

NIGHTJAR_CLASS(UIBossFightLabel);

void UIBossFightLabel::Describe(Type<UIBossFightLabel>& type)
{
    type.Field("textBoss", &UIBossFightLabel::textBoss).Required();
    type.Field("textToxic", &UIBossFightLabel::textToxic).Required();
    type.Field("textIce", &UIBossFightLabel::textIce).Required();
    type.Field("textGemHoarder", &UIBossFightLabel::textGemHoarder).Required();
}

void UIBossFightLabel::Init(BossType type, const std::string& bossName)
{
    label = TextOf(type);
    label->SetText(bossName);
}

void UIBossFightLabel::Appear(std::function<void()> onComplete)
{
    SetShown(true);
    // Set outright, so that a label left at full size also grows from nothing.
    GetTransform().SetLocalScale(0);
    GetTransform()
        .TweenScale(1, kSpringTime)
        .SetEase(Ease::OutElastic, kSpringAmplitude, kSpringPeriod)
        .OnComplete(std::move(onComplete));
}

void UIBossFightLabel::Fade()
{
    GetTransform()
        .TweenScale(0, kSpringTime)
        .SetEase(Ease::InElastic, kSpringAmplitude, kSpringPeriod)
        .OnComplete([this] { SetShown(false); });
}

Ref<Text> UIBossFightLabel::TextOf(BossType type) const
{
    switch (type) {
    case BossType::Toxic:
        return textToxic;
    case BossType::Ice:
        return textIce;
    case BossType::GemHoarder:
        return textGemHoarder;
    // Leaves the switch for the shared return below, which also serves a value outside the enum.
    // As there is no default case, a compiler can warn about a new type that is not listed.
    case BossType::Normal:
        break;
    }
    return textBoss;
}

void UIBossFightLabel::SetShown(bool shown)
{
    GetObject().SetActive(shown);
    label->GetObject().SetActive(shown);
}

}  // namespace nightjar
