#pragma once

#include "engine/content/asset.h"
#include "player/health/character_modifier.h"

#include <memory>

namespace nightjar {

/// Owns a status effect in place of the enemy or zone that would inflict it.
class Affliction : public Asset {
public:
    /// The effect of an entry in hero/afflictions.
    static Ref<CharacterModifier> Named(std::string_view name);

    static void Describe(Type<Affliction>& type);

private:
    std::unique_ptr<CharacterModifier> effect;
};

}  // namespace nightjar
