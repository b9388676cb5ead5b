#pragma once

#include "player/health/stacking_modifier.h"

namespace nightjar {

/// Poison: each stack is one tick of damage. Another application refills the stacks and keeps the rhythm.
class ToxicCharacterModifier : public StackingModifier {
public:
    ToxicCharacterModifier() : StackingModifier(PlayerColorChanger::PlayerSideColorType::Poisoned) {}

    void SetDamage(float modifierDamage) override { damage = modifierDamage; }

    static void Describe(Type<ToxicCharacterModifier>& type);

private:
    void OnApply() override;
    void OnUpdate() override;

    float damage = 1;  // a tick
};

}  // namespace nightjar
