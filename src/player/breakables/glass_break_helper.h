#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace nightjar {

class PlayerProjectile;

/// Breaks a pane that the hero fires through from so near that his muzzle is already in or beyond it. Each level has
/// one.
class GlassBreakHelper : public Component {
public:
    void ConvertToRayThenBreak(Ref<PlayerProjectile> projectile);
    void BreakNearbyGlass(Vec3 origin, Vec3 direction);

    static void Describe(Type<GlassBreakHelper>& type);

private:
    void OnWake() override;

    float backwardThreshold = 0.5f;  // metres behind the muzzle
    float forwardThreshold = 0.5f;
    LayerMask glassLayer = LayerMask::Of(0);
};

}  // namespace nightjar
