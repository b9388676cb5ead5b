/*
 * Measures boxes and capsules: how far they extend, whether two are alike, how far a point is and
 * where a ray goes in. Points and rays are first brought into the shape's own frame, where a box
 * lies square to the axes and a capsule stands along y about the origin. Normals are turned back
 * at the end.
 */
#include "engine/physics/collider_shape.h"

#include <algorithm>
#include <cmath>

namespace nightjar {

namespace {

constexpr float kLeastThickness = 1e-4f;  // metres
constexpr float kSameWithin = 1e-3f;      // metres, and about as many radians

// The ray is inside from its last entry through a pair of faces to its first exit. From x = -3
// along +x towards a half size of 1, it enters at (-1 + 3) / 1 = 2, with the normal along -x.
std::optional<ColliderShape::Entry> EnterBox(Vec3 origin, Vec3 direction, Vec3 halfSize)
{
    ColliderShape::Entry entry{.distance = -kInfinity};
    float exit = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to two faces is either between them all the way or never, and there is
        // nothing to divide by.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float side = Sign(direction[axis]);
        const float near = (-side * halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (side * halfSize[axis] - origin[axis]) / direction[axis]);
        if (near > entry.distance) {
            entry = {.distance = near};
            entry.normal[axis] = -side;
        }
    }
    // A negative entry means that the box is behind the ray or around its start. An entry beyond
    // the exit is a miss.
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

/// When a moving point first comes within `radius` of zero: infinity if never, negative if that is in the past.
float TimeToReach(Vec3 start, Vec3 velocity, float radius)
{
    const float speedSquared = LengthSquared(velocity);
    if (speedSquared < kTinyLength * kTinyLength) {
        return kInfinity;
    }
    // The time of the closest approach, from which the way back to the rim is subtracted. From
    // (-5, 3, 0) at (1, 0, 0) with a radius of 5, that is 5 - sqrt(25 - 9) = 1.
    const float nearest = -Dot(start, velocity) / speedSquared;
    const float depth = radius * radius - LengthSquared(start + velocity * nearest);
    return depth < 0 ? kInfinity : nearest - std::sqrt(depth / speedSquared);
}

std::optional<ColliderShape::Entry> EnterCapsule(Vec3 origin, Vec3 direction, float halfLength, float radius)
{
    const auto fromAxis = [halfLength](Vec3 point) { return point - kUp * Clamp(point.y, -halfLength, halfLength); };
    if (LengthSquared(fromAxis(origin)) < radius * radius) {
        return std::nullopt;
    }
    // The round side is tried first, as a circle seen from above. If the ray misses it, runs along
    // y or meets it beyond the stretch, only the round ends are left.
    float distance = TimeToReach(WithY(origin, 0), WithY(direction, 0), radius);
    if (distance == kInfinity || std::abs(origin.y + direction.y * distance) > halfLength) {
        distance = std::min(TimeToReach(origin - kUp * halfLength, direction, radius),
                            TimeToReach(origin + kUp * halfLength, direction, radius));
    }
    if (distance < 0 || distance == kInfinity) {
        return std::nullopt;
    }
    return ColliderShape::Entry{distance, Normalized(fromAxis(origin + direction * distance))};
}

}  // namespace

bool ColliderShape::HasVolume() const
{
    // One number that is infinite or NaN spoils the whole sum, so a single test does for them all.
    return Thickness() > kLeastThickness && std::isfinite(LengthSquared(center + halfSize) + rotation.w + radius);
}

float ColliderShape::Thickness() const
{
    return std::min({halfSize.x, halfSize.y, halfSize.z}) + radius;
}

Bounds ColliderShape::GetBounds() const
{
    const Mat3 axes = glm::mat3_cast(rotation);
    // Each half side adds its share along each world axis: a unit half size turned by 45 degrees
    // about y reaches 0.71 + 0.71 = 1.41 along x. The radius adds the same everywhere.
    const Vec3 reach =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

ColliderShape ColliderShape::RelativeTo(Vec3 position, Quat frame) const
{
    const Quat back = glm::conjugate(frame);
    return {back * (center - position), back * rotation, halfSize, radius};
}

bool ColliderShape::HasSizeOf(const ColliderShape& other) const
{
    return Distance(halfSize, other.halfSize) + std::abs(radius - other.radius) < kSameWithin;
}

bool ColliderShape::HasPoseOf(const ColliderShape& other) const
{
    // The vector part of the turn between them has the length of the sine of half its angle. It is
    // near 0 for a quaternion and its negative alike, which are the same rotation.
    const Quat turn = glm::conjugate(rotation) * other.rotation;
    return Distance(center, other.center) + Length(Vec3(turn.x, turn.y, turn.z)) < kSameWithin;
}

float ColliderShape::DistanceTo(Vec3 point) const
{
    const Vec3 local = PointToLocal(point);
    // The clamped point is the nearest one in the box or on the capsule's stretch. Inside a
    // capsule the difference is negative, hence the 0.
    return std::max(Distance(local, glm::clamp(local, -halfSize, halfSize)) - radius, 0.0f);
}

std::optional<ColliderShape::Entry> ColliderShape::Intersect(const Ray& ray, float maxDistance) const
{
    const Vec3 origin = PointToLocal(ray.origin);
    const Vec3 direction = glm::conjugate(rotation) * ray.direction;
    const std::optional<Entry> entry =
        IsBox() ? EnterBox(origin, direction, halfSize) : EnterCapsule(origin, direction, halfSize.y, radius);
    if (!entry || entry->distance > maxDistance) {
        return std::nullopt;
    }
    return Entry{entry->distance, rotation * entry->normal};
}

}  // namespace nightjar
