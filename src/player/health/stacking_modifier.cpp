/*
 * Gives stacking effects their shared steps: `ShowOnHero` looks up the hero's components and makes
 * the particles, `Tick` spends a stack, and `Settle` redraws the tint and removes the effect at
 * zero. `ShowOnHero` has to come first, since the others use the references it fills.
 */
#include "player/health/stacking_modifier.h"

#include "engine/particles/particle_system.h"
#include "player/character/character.h"
#include "player/health/player_stats_handler.h"

namespace nightjar {

void StackingModifier::Describe(Type<StackingModifier>& type)
{
    type.Field("tickDuration", &StackingModifier::tickDuration);
    type.Field("maxStacks", &StackingModifier::maxStacks);
    type.Field("vfxPrefab", &StackingModifier::vfxPrefab).Required();
    type.Rule([](const StackingModifier& effect, Complaints& complaints) {
        if (effect.maxStacks < 1) {
            complaints.push_back("'maxStacks' must be at least 1");
        }
    });
}

bool StackingModifier::ShowOnHero()
{
    // An empty `statsHandler` marks the first application, so lookups and particles are made once
    // and reused when the effect is applied again.
    const bool first = !statsHandler;
    if (first) {
        statsHandler = Target().Get<PlayerStatsHandler>();
        changeColor = Target().Get<PlayerColorChanger>();

        // Made outside him and then taken along, so that it does not shrink to his root's scale.
        Transform& hero = Target().GetTransform();
        vfxInstance = Instantiate(vfxPrefab, {.position = hero.Position(), .rotation = Quat()});
        vfxInstance->GetTransform().SetParent(hero);
        vfxInstance->GetTransform().SetForward(kUp);
    }
    if (!vfxInstance->IsEmitting()) {
        vfxInstance->Play();
    }
    RefreshTint();
    return first;
}

void StackingModifier::Tick()
{
    timeToTick = tickDuration;
    --stack;
}

void StackingModifier::Settle()
{
    RefreshTint();
    if (stack <= 0) {
        Remove();
    }
}

void StackingModifier::OnRemove()
{
    vfxInstance->Stop();
    changeColor->ChangeSideColor(PlayerColorChanger::PlayerSideColorType::Default, 1);
}

void StackingModifier::RefreshTint() const
{
    // Both counts are cast because integer division would give 0 for any partial stack: 3 of 5 has
    // to give 0.6. The rule on `maxStacks` keeps the divisor above zero.
    changeColor->ChangeSideColor(tint, static_cast<float>(stack) / static_cast<float>(maxStacks));
}

}  // namespace nightjar
