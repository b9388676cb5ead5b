/*
 * Hurts the hero once per tick through `GetHitIndirect`, so armour and the mercy rules apply to
 * poison too, and spends a stack each time.
 */
#include "player/health/toxic_character_modifier.h"

#include "engine/content/type.h"
#include "engine/scene/time.h"
#include "player/health/player_stats_handler.h"

namespace nightjar {

NIGHTJAR_CLASS(ToxicCharacterModifier);

void ToxicCharacterModifier::Describe(Type<ToxicCharacterModifier>& type)
{
    type.Extends<StackingModifier>();
    type.Field("damage", &ToxicCharacterModifier::damage);
}

void ToxicCharacterModifier::OnApply()
{
    ShowOnHero();
    // `timeToTick` is left alone. It starts at 0, so the first dose hurts on its first update,
    // while a repeated one waits out the current tick.
    stack = maxStacks;
}

void ToxicCharacterModifier::OnUpdate()
{
    timeToTick -= Time::Delta();
    if (timeToTick <= 0) {
        statsHandler->GetHitIndirect(damage);
        Tick();
        Settle();
    }
}

}  // namespace nightjar
