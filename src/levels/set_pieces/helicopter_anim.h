#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class RigidBody;

/// Keeps a helicopter hovering, its rotor turning and its rope blowing in the downwash, until it flies off.
class HelicopterAnim : public Component {
public:
    void FlyOff();

    static void Describe(Type<HelicopterAnim>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    float Wave(float average, float amplitude, float frequency) const;
    void Hover();
    void BlowRope() const;

    float floatAmplitude = 0;
    float floatFrequency = 0;  // half-waves a second
    float rotorSpeed = 0;      // degrees a second
    Ref<Transform> rotorTransform;
    List<Ref<RigidBody>> ropeForces;  // from the top down
    float forcePow = 0;               // on every link
    float forcePowI = 0;              // more, by the square of the link's index
    bool idle = true;
    float x0 = 0;
    float y0 = 0;
    double loadTime = 0;
};

}  // namespace nightjar
