#pragma once

#include "authoring/building/outline.h"

namespace nightjar {

/// Mounts copies of a template, such as an alarm lamp, on the walls of the `BuildingOutline` above it, wherever a wall
/// faces the camera. Unlike a `WallDressing` they are objects of their own, which can change during play.
class WallFittings : public Component {
public:
    static void Describe(Type<WallFittings>& type);

private:
    void OnWake() override;
    bool HasFittingNear(Vec3 place) const;

    Ref<Object> fitting;     // its origin goes to the foot of the wall, and its front into the room
    float shortestWall = 2;  // metres
    float spacing = 6;       // the least distance between two
};

}  // namespace nightjar
