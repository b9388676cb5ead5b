/*
 * Builds, compares, grows and transforms boxes by their corners.
 */
#include "engine/math/bounds.h"

namespace nightjar {

Bounds Bounds::FromCenter(Vec3 center, Vec3 size)
{
    // A negative size would otherwise swap the corners.
    const Vec3 half = glm::abs(size) * 0.5f;
    return {center - half, center + half};
}

bool Bounds::Overlaps(const Bounds& other) const
{
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point)
{
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other)
{
    Include(other.min);
    Include(other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // Each column's absolute values tell how far one side reaches along every axis. A quarter turn
    // about z makes a size of (2, 4, 6) into (4, 2, 6).
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return FromCenter(TransformPoint(matrix, Center()), reach * Size());
}

void Include(std::optional<Bounds>& bounds, const Bounds& more)
{
    if (bounds) {
        bounds->Include(more);
    } else {
        bounds = more;
    }
}

}  // namespace nightjar
