#pragma once

#include "player/health/stacking_modifier.h"

namespace nightjar {

/// Frost: each application adds a stack that slows the hero. With all of them he stands frozen for a while, and then
/// thaws from half.
class FreezeCharacterModifier : public StackingModifier {
public:
    FreezeCharacterModifier() : StackingModifier(PlayerColorChanger::PlayerSideColorType::Freezed) {}

    static void Describe(Type<FreezeCharacterModifier>& type);

private:
    void OnApply() override;
    void OnUpdate() override;
    void OnRemove() override;

    void UpdateFrozen();
    void ApplySpeed() const;

    float slowPerStack = 0.2f;
    float freezeDuration = 3;  // seconds
    float freezeTimer = 0;
};

}  // namespace nightjar
