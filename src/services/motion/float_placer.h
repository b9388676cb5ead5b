#pragma once

#include "engine/content/described.h"
#include "engine/math/vector.h"

namespace nightjar {

class Transform;

/// Reads and writes one number of a transform: an axis of its position, angles or scale, or all three axes at once.
class FloatPlacer {
public:
    enum class Place { Position, Angle, Scale };
    enum class Axis { X, Y, Z, All };

    /// Of all axes, x.
    float GetNumber(const Transform& transform) const;
    /// A world scale cannot be written, so that does nothing.
    void Apply(Transform& transform, float number) const;

    static void Describe(Type<FloatPlacer>& type);

private:
    Vec3 Read(const Transform& transform) const;

    Place place = Place::Position;
    Axis axis = Axis::X;
    bool global = false;
};

}  // namespace nightjar
