#pragma once

#include "engine/scene/component.h"

namespace nightjar {

/// Marks a room and the way through it, for whoever lays out a level. It shows among the debug lines and has no part in
/// play.
class RoomScript : public Component {
public:
    /// The x and z of cell `n` in a room that reaches from -1 to 1. The fifteen cells are numbered from the south-west,
    /// three to a row; any other number is the middle.
    static Vec2 GetPoint(int n);

    static void Describe(Type<RoomScript>& type);

private:
    void OnAfterFrame() override;

    float rotateBy = 0;  // degrees
    Vec3 scale{1};       // its size
    int enter = 2;
    int exit = 14;
    int center = -1;
};

}  // namespace nightjar
