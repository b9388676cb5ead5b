#pragma once

#include "engine/base/event.h"
#include "engine/math/vector.h"
#include "units/model/unit_role.h"

namespace nightjar {

class Component;
class Transform;

/// How a hit arrives. Only the hero's perks care: they soften or reflect some kinds.
enum class HitType {
    Indirect,             ///< a status effect, without a source
    UnreflectableDirect,  ///< lasers, blasts and sprays
    Instant,              ///< rifles and turrets
    Projectile,           ///< bullets
};

/// Whoever guards can see and their fire can strike: the hero, hostages and the enemies themselves. Every unit is a
/// component.
class IUnit {
public:
    Event<Ref<IUnit>> EventDeath;

    virtual ~IUnit() = default;

    virtual Vec3 Position() const = 0;
    /// What shooters lead their shots by.
    virtual Vec3 Velocity() const = 0;
    virtual UnitRole Role() const = 0;
    /// What is aimed and looked at. May be none.
    virtual Ref<Transform> HitBone() const = 0;
    /// A factor on the distance from which it is noticed.
    virtual float VisionReducement() const = 0;
    /// `killImpulse` is what the ragdoll is thrown with, should the hit kill.
    virtual void GetHit(HitType hitType, Ref<Component> source, float damage, Vec3 killImpulse) = 0;
};

}  // namespace nightjar
