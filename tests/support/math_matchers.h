/*
 * Prints vectors and rotations legibly when an expectation fails, and compares them within a
 * tolerance, since computed floats seldom match exactly.
 */
#pragma once

#include "engine/math/rotation.h"

#include <gmock/gmock.h>

#include <ostream>

namespace glm {

// It stands in the vector's own namespace, where GoogleTest finds it by argument-dependent lookup.
template <length_t Size>
void PrintTo(const vec<Size, float>& vector, std::ostream* out)
{
    for (length_t axis = 0; axis < Size; ++axis) {
        *out << (axis == 0 ? "(" : ", ") << vector[axis];
    }
    *out << ")";
}

inline void PrintTo(const quat& rotation, std::ostream* out)
{
    *out << "angles ";
    PrintTo(nightjar::ToEuler(rotation), out);
}

}  // namespace glm

namespace nightjar {

MATCHER_P2(IsWithin, distance, expected, "")
{
    // The limit itself still matches.
    return Distance(arg, expected) <= distance;
}

/// Within a millimetre.
inline auto IsAt(Vec3 expected)
{
    return IsWithin(1e-3f, expected);
}

/// Within a hundredth of a degree.
MATCHER_P(IsTurnedLike, expected, "")
{
    return Angle(arg, expected) <= 0.01f;
}

}  // namespace nightjar
