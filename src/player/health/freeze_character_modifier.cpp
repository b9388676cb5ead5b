/*
 * Slows the hero by a share for each stack and stops him outright at the full count. Each
 * application adds a stack, up to the limit, and restarts the tick time. A full stack holds the
 * ticks back while the freeze timer runs; then half the stacks are left and ticking goes on.
 */
#include "player/health/freeze_character_modifier.h"

#include "engine/scene/time.h"
#include "foundation/logging/dlog.h"
#include "player/character/character.h"

namespace nightjar {

NIGHTJAR_CLASS(FreezeCharacterModifier);

void FreezeCharacterModifier::Describe(Type<FreezeCharacterModifier>& type)
{
    type.Extends<StackingModifier>();
    type.Field("slowPerStack", &FreezeCharacterModifier::slowPerStack);
    type.Field("freezeDuration", &FreezeCharacterModifier::freezeDuration);
}

void FreezeCharacterModifier::OnApply()
{
    if (ShowOnHero()) {
        freezeTimer = freezeDuration;
    }
    timeToTick = tickDuration;
    stack = std::min(stack + 1, maxStacks);
    ApplySpeed();
}

void FreezeCharacterModifier::OnUpdate()
{
    timeToTick -= Time::Delta();
    if (freezeTimer > 0 && stack == maxStacks) {
        UpdateFrozen();
    } else if (timeToTick <= 0) {
        Tick();
        ApplySpeed();
        Settle();
    }
}

void FreezeCharacterModifier::UpdateFrozen()
{
    freezeTimer -= Time::Delta();
    if (freezeTimer <= 0) {
        freezeTimer = freezeDuration;
        // With no time left the next update ticks at once, and that tick applies the new speed, so
        // he moves again from there.
        timeToTick = 0;
        stack = maxStacks / 2;
    }
}

void FreezeCharacterModifier::OnRemove()
{
    Target().SetAnimationRunSpeed(1);
    StackingModifier::OnRemove();
}

void FreezeCharacterModifier::ApplySpeed() const
{
    // With 0.2 per stack and a limit of 4, three stacks give 1 - 0.6 = 0.4, and the fourth gives 0
    // instead of 0.2.
    const float multiplier = stack < maxStacks ? Clamp01(1 - slowPerStack * static_cast<float>(stack)) : 0;
    Target().SetForwardSpeedMultiplier(multiplier);
    DLog::Log("Stocks {} / {}", stack, maxStacks);
    Target().SetAnimationRunSpeed(multiplier);
}

}  // namespace nightjar
