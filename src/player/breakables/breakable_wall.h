#pragma once

#include "player/breakables/shattering_breakable.h"

namespace nightjar {

/// A stretch of wall that only an explosion brings down.
class BreakableWall : public ShatteringBreakable {
public:
    bool ShouldBreak(BreakSource source) const override;

    static void Describe(Type<BreakableWall>& type);

private:
    void BreakVirtual(Vec3 position, Vec3 impulse) override;
    void CheckAuthoring(Complaints& complaints) const;

    bool passableWhenBroken = false;  // otherwise only its look goes, and its collider stays
    Ref<Transform> clear;             // the intact wall
};

}  // namespace nightjar
