#pragma once

#include "meta/pickups/money_drop.h"
#include "player/breakables/shattering_breakable.h"

namespace nightjar {

/// A crate or a piece of furniture that falls apart, and may have coins in it.
class PropsScript : public ShatteringBreakable {
public:
    bool ShouldBreak(BreakSource source) const override;

    static void Describe(Type<PropsScript>& type);

private:
    enum class Contact { Harmless, Breaks, BreaksWithNoise };

    void OnWake() override;
    void BreakVirtual(Vec3 position, Vec3 impulse) override;
    void OnCollisionEnter(const Collision& collision) override;
    Contact ColliderCheck(const Collider& other) const;

    bool movable = false;  // the living shove it rather than break it
    bool breaksByAliveEnemy = false;
    Ref<Transform> clear;  // the intact prop
    Vec3 brokenToClearRotation;
    MoneyDrop moneyDrop;
};

}  // namespace nightjar
