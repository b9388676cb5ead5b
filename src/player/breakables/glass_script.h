#pragma once

#include "player/breakables/shattering_breakable.h"

namespace nightjar {

class NavObstacle;

/// A pane that shots, blasts and falling bodies shatter. Nobody breaks it by walking into it.
class GlassScript : public ShatteringBreakable {
public:
    bool ShouldBreak(BreakSource source) const override;

    static void Describe(Type<GlassScript>& type);

private:
    void BreakVirtual(Vec3 position, Vec3 impulse) override;
    void OnCollisionEnter(const Collision& collision) override;
    static bool ColliderCheck(const Collider& other);
    void CheckAuthoring(Complaints& complaints) const;

    bool passableWhenBroken = false;  // otherwise only its look goes, and its collider stays
    Ref<Transform> clearGlass;        // the intact pane
    Ref<NavObstacle> obstacle;
};

}  // namespace nightjar
