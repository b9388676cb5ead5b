#pragma once

#include "authoring/building/outline.h"

namespace nightjar {

/// Gives its renderer the floor of one room. The pattern is the material's.
class RoomFloor : public Component {
public:
    static void Describe(Type<RoomFloor>& type);

private:
    void OnWake() override;

    List<Area> areas;
};

}  // namespace nightjar
