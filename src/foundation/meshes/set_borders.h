#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace nightjar::inline Zantric {

/// Lines the edges of what the main camera sees of a plane with its four children: bottom, right, top and left.
class SetBorders : public Component {
public:
    static void Describe(Type<SetBorders>& type);

private:
    void OnWake() override;
    /// The origin, if the plane is not there.
    Vec3 CornerOnPlane(Vec2 viewport) const;
    void Check(Complaints& complaints) const;

    LayerMask planeMask;
};

}  // namespace nightjar::inline Zantric
