/*
 * Maps one number onto a transform's position, angles or scale, in world or local space.
 * `GetNumber` and `Apply` share `Read`, so both look at the same place and space.
 */
#include "services/motion/float_placer.h"

#include "engine/scene/object.h"

namespace nightjar {

void FloatPlacer::Describe(Type<FloatPlacer>& type)
{
    type.Field("place", &FloatPlacer::place);
    type.Field("axis", &FloatPlacer::axis);
    type.Field("global", &FloatPlacer::global);
}

float FloatPlacer::GetNumber(const Transform& transform) const
{
    // The cast relies on X, Y and Z being 0, 1 and 2 in `Axis`.
    return Read(transform)[axis == Axis::All ? 0 : static_cast<int>(axis)];
}

void FloatPlacer::Apply(Transform& transform, float number) const
{
    Vec3 value(number);
    if (axis != Axis::All) {
        // Read first so that the other two axes survive: with axis Y and the number 5, (1, 2, 3)
        // becomes (1, 5, 3).
        value = Read(transform);
        value[static_cast<int>(axis)] = number;
    }
    if (place == Place::Position) {
        global ? transform.SetPosition(value) : transform.SetLocalPosition(value);
    } else if (place == Place::Angle) {
        global ? transform.SetEuler(value) : transform.SetLocalEuler(value);
    } else if (!global) {
        transform.SetLocalScale(value);
    }
}

Vec3 FloatPlacer::Read(const Transform& transform) const
{
    if (place == Place::Position) {
        return global ? transform.Position() : transform.LocalPosition();
    }
    if (place == Place::Angle) {
        return global ? transform.Euler() : transform.LocalEuler();
    }
    return global ? transform.Scale() : transform.LocalScale();
}

}  // namespace nightjar
