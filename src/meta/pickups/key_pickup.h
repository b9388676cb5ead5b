#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Material;
class ParticleSystem;
class Renderer;

/// A spinning, glinting key, which whoever can carry one takes by touching it.
class KeyPickup : public Component {
public:
    static void Describe(Type<KeyPickup>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnTriggerEnter(Collider& other) override;

    float rotationSpeed = 80;  // degrees a second
    Ref<ParticleSystem> pickupAnim;
    Ref<ParticleSystem> keyGlow;
    Ref<Renderer> mr;
    Ref<Material> blinkMat;
    float ang = 0;
    double loadTime = 0;
};

}  // namespace nightjar
