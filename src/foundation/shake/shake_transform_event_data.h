#pragma once

#include "engine/content/type.h"

namespace nightjar::inline Zantric {

/// What one shake of the `ShakeTransform` is like.
class ShakeTransformEventData : public Asset {
public:
    /// `Directional` moves along one direction only.
    enum class Target { Position, Rotation, Directional };

    void Init(float newAmplitude, float newFrequency, float newDuration, Curve newBlend, Target newTarget);
    /// Starts such a shake, with no direction but its fixed one.
    void ShakeUp();

    static void Describe(Type<ShakeTransformEventData>& type);

    Target target = Target::Position;
    float amplitude = 1;  // from one extreme to the other, in metres or degrees
    float frequency = 1;
    float duration = 1;  // seconds
    bool hasFixedDirection = false;
    Vec3 fixedDirection = kUp;
    /// Its strength, over its life from 0 to 1.
    Curve blendOverLifetime{{{.time = 0, .value = 0, .outSlope = 4 * kPi}, {.time = 0.2f, .value = 1}, {.time = 1}}};

private:
    void Check(Complaints& complaints) const;
};

}  // namespace nightjar::inline Zantric
