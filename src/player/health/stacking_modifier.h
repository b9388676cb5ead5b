#pragma once

#include "player/health/character_modifier.h"
#include "player/visuals/player_color_changer.h"

namespace nightjar {

class ParticleSystem;
class PlayerStatsHandler;

/// What poison and frost share: stacks that wear off tick by tick, particles on the hero, and a tint as strong as the
/// stacks that are left.
class StackingModifier : public CharacterModifier {
public:
    int Stacks() const { return stack; }

    static void Describe(Type<StackingModifier>& type);

protected:
    explicit StackingModifier(PlayerColorChanger::PlayerSideColorType tint) : tint(tint) {}

    void OnRemove() override;

    /// Starts the particles and refreshes the tint. Says whether this is the first time that it is applied.
    bool ShowOnHero();
    /// Takes a stack off, and starts the next tick.
    void Tick();
    /// Refreshes the tint, and ends the effect if no stack is left.
    void Settle();

    float tickDuration = 0.5f;  // seconds
    int maxStacks = 5;
    int stack = 0;
    float timeToTick = 0;
    Ref<PlayerStatsHandler> statsHandler;

private:
    void RefreshTint() const;

    PlayerColorChanger::PlayerSideColorType tint;
    Ref<ParticleSystem> vfxPrefab;
    Ref<ParticleSystem> vfxInstance;
    Ref<PlayerColorChanger> changeColor;
};

}  // namespace nightjar
