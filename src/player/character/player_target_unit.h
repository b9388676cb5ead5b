#pragma once

#include "engine/scene/component.h"
#include "units/model/iunit.h"

namespace nightjar {

class Character;
class CharacterSkinHost;
class PlayerStatsHandler;

/// The hero as enemies see him and as their fire strikes him. He is a registered unit for as long as he lives.
class PlayerTargetUnit : public Component, public IUnit {
public:
    Vec3 Position() const override;
    Vec3 Velocity() const override;
    UnitRole Role() const override { return role; }
    /// `None` hides him.
    void SetRole(UnitRole newRole) { role = newRole; }
    Ref<Transform> HitBone() const override;
    float VisionReducement() const override { return 1; }
    void GetHit(HitType hitType, Ref<Component> source, float damage, Vec3 killImpulse) override;

    /// No enemy targets him any more.
    void DisableTargeting();

    static void Describe(Type<PlayerTargetUnit>& type);

private:
    void OnWake() override;

    Ref<CharacterSkinHost> skinHost;
    UnitRole role = UnitRole::Player;
    Ref<PlayerStatsHandler> playerStatsHandler;
    Ref<Character> character;
};

}  // namespace nightjar
