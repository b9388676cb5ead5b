#pragma once

#include "engine/scene/component.h"
#include "player/health/character_modifier.h"

namespace nightjar {

/// Runs the status effects that are on the hero, until each ends or the level is won.
class CharacterModifiersModule : public Component {
public:
    /// What applying a running effect again does is up to the effect.
    void Apply(Ref<CharacterModifier> modifier);
    /// Whether he has an effect of exactly this one's class, whoever owns it.
    bool ContainsSameType(Ref<CharacterModifier> comparedModifier) const;
    void Clear();

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    List<Ref<CharacterModifier>> modifiers;
    Ref<Character> character;
};

}  // namespace nightjar
