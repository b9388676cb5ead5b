#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace nightjar {

class Material;
class ParticleSystem;
class Renderer;
class RigidBody;

/// A locked door whose lock glints. When it is opened the lock bursts and the leaf swings, never to close again. A
/// level may have several; the instance is the one that a key coin opens.
class DoorScript : public SingletonMono<DoorScript> {
public:
    void Open();
    bool Opened() const { return opened; }
    /// How near a key must come.
    float OpenDistance() const { return openDistance; }

    static void Describe(Type<DoorScript>& type);

private:
    void OnStart() override;
    void OnAfterFrame() override;
    void BurstLock();
    void SwingLeaf();
    void CheckAuthoring(Complaints& complaints) const;

    bool opensInside = false;
    float openTime = 0;
    float openDistance = 0;
    float openDelay = 0;
    float lockImpulse = 0;  // metres a second
    Ref<Transform> doorTransform;
    List<Ref<RigidBody>> lockPhysics;
    List<Ref<Renderer>> lockRenderers;  // of the same pieces, in the same order
    Ref<ParticleSystem> openEffect;
    Ref<ParticleSystem> idleEffect;
    Ref<Collider> doorCol;

    List<Ref<Material>> blinkMats;
    double loadTime = 0;
    bool opened = false;
};

}  // namespace nightjar
