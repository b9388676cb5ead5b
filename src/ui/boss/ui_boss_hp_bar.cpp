/*
 * SetHealth moves the main bar at once and, on damage, jolts the whole object, while OnFrame lets
 * the paler bar creep after it. The two meet only in the main bar's fill amount, so SetHealth
 * leaves the paler bar alone.
 */
#include "ui/boss/ui_boss_hp_bar.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/tween/shake.h"
#include "engine/ui/image.h"
#include "levels/progression/level_manager.h"

namespace nightjar {
namespace {

constexpr float kJoltScale = 1.2f;
constexpr float kSwellTime = 0.1f;
constexpr float kSettleTime = 0.4f;
constexpr Shake kJolt{.strength = 20, .swingsPerSecond = 10, .randomness = 90};

}  // namespace

NIGHTJAR_CLASS(UIBossHPBar);

void UIBossHPBar::Describe(Type<UIBossHPBar>& type)
{
    type.Field("lerpSpeed", &UIBossHPBar::lerpSpeed);
    type.Field("barImage", &UIBossHPBar::barImage).Required();
    type.Field("fadeImage", &UIBossHPBar::fadeImage).Required();
    type.Field("bossImage", &UIBossHPBar::bossImage).Required();
}

void UIBossHPBar::SetHealth(float current, float max, bool damage)
{
    // Clamped, so 120 of 100 shows as full and a health below zero as empty.
    barImage->SetFillAmount(std::clamp(current / max, 0.0f, 1.0f));
    if (!damage) {
        return;
    }
    Transform& bar = GetTransform();
    // The shake is joined to the settling: 0.1 s of swelling, then 0.4 s of shrinking and shaking
    // together.
    damageSequence = Sequence::Create(this)
                         .Append(bar.TweenScale(kJoltScale, kSwellTime).SetEase(Ease::InCubic))
                         .Append(bar.TweenScale(1, kSettleTime).SetEase(Ease::OutQuart))
                         .Join(bar.ShakePosition(kJolt, kSettleTime).SetEase(Ease::OutQuart));
}

void UIBossHPBar::OnStart()
{
    bossImage->SetSprite(LevelManager::Instance()->GetPack()->GetBossAvatar());
}

void UIBossHPBar::OnFrame()
{
    // With the default 0.2, a gap of 0.5 shrinks to 0.4, then to 0.32.
    fadeImage->SetFillAmount(Lerp(fadeImage->FillAmount(), barImage->FillAmount(), lerpSpeed));
}

}  // namespace nightjar
