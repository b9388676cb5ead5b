#pragma once

#include "engine/math/spline.h"
#include "engine/scene/component.h"

namespace nightjar {

/// A smooth curve through points in its object's space.
class SplineTrack : public Component {
public:
    Spline InWorld() const;

    static void Describe(Type<SplineTrack>& type);

private:
    List<Vec3> points;
};

}  // namespace nightjar
