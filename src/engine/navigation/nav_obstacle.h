#pragma once

#include "engine/content/type.h"
#include "engine/physics/collider_shape.h"

namespace nightjar {

/// Bars the way where it stood at the bake, for as long as it is running: a pane, a door, a wall that can be blown
/// up. The colliders on and under its object are left out of the bake, so switching it off opens the way.
class NavObstacle : public Component {
public:
    /// Its own box if content gives it a size, or else the first collider on or under its object.
    ColliderShape WorldShape() const;

    static void Describe(Type<NavObstacle>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 center;
    std::optional<Vec3> size;
};

}  // namespace nightjar
