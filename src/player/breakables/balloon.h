#pragma once

#include "player/breakables/breakable.h"

namespace nightjar {

class RigidBody;

/// Hangs still until something touches it, and then floats away.
class Balloon : public Breakable {
public:
    bool ShouldBreak(BreakSource source) const override;

    static void Describe(Type<Balloon>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void BreakVirtual(Vec3 position, Vec3 impulse) override;
    void OnCollisionEnter(const Collision& collision) override;
    bool ColliderCheck(const Collider& other) const;

    bool breaksByAliveEnemy = false;
    float antiGravity = 0;  // newtons, added each frame
    float shiftPower = 0;   // scales the push that frees it
    Ref<RigidBody> rb;
};

}  // namespace nightjar
