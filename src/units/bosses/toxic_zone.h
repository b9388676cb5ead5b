#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class CharacterModifier;

/// A puddle that a spraying boss leaves behind him. While the hero stands in it, it puts the boss's stream effect on
/// him, frame after frame; it dries up a few seconds after it was made.
class ToxicZone : public Component {
public:
    Ref<CharacterModifier> AppliedModifier() const { return appliedModifier; }
    void SetAppliedModifier(Ref<CharacterModifier> modifier) { appliedModifier = modifier; }
    bool PlayerInside() const { return playerInside; }

    static void Describe(Type<ToxicZone>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    static bool IsPlayer(const Collider& other);

    float lifetime = 3;  // seconds
    float timer = 0;
    bool playerInside = false;
    Ref<CharacterModifier> appliedModifier;
};

}  // namespace nightjar
