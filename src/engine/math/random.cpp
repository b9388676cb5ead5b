/*
 * Turns one 64-bit state into bits, numbers, points and rotations. Each draw goes through
 * `NextBits`, which moves the state on, so the order and number of calls decide what later calls
 * return.
 */
#include "engine/math/random.h"

#include <algorithm>
#include <cmath>

namespace nightjar {

namespace {

// Draws from the enclosing cube until a point falls inside the ball, which keeps the spread even
// but uses a varying number of draws.
template <glm::length_t Size>
Vec<Size> InsideUnitBall(RandomGenerator& generator)
{
    Vec<Size> point;
    do {
        for (glm::length_t axis = 0; axis < Size; ++axis) {
            point[axis] = generator.Range(-1.0f, 1.0f);
        }
    } while (LengthSquared(point) > 1.0f);
    return point;
}

template <glm::length_t Size>
Vec<Size> AnyDirection(RandomGenerator& generator)
{
    Vec<Size> direction;
    // The zero start forces a first draw, and a point too short to have a direction is drawn
    // again.
    while (direction == Vec<Size>()) {
        direction = Normalized(InsideUnitBall<Size>(generator));
    }
    return direction;
}

}  // namespace

// SplitMix64: neighbouring seeds, such as level numbers, give unrelated streams.
std::uint64_t RandomGenerator::NextBits()
{
    state += 0x9e3779b97f4a7c15;
    std::uint64_t bits = state;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value()
{
    constexpr int kFloatBits = 24;
    constexpr float kHighest = (1 << kFloatBits) - 1;
    // The top 24 bits fit a float exactly, and dividing by the highest of them makes 1 reachable.
    return static_cast<float>(NextBits() >> (64 - kFloatBits)) / kHighest;
}

float RandomGenerator::Range(float low, float high)
{
    return std::lerp(low, high, Value());
}

int RandomGenerator::Range(int low, int high)
{
    // The span of two ints can overflow an int. When `high` is below `low` it counts downwards:
    // `Range(5, 2)` yields 5, 4 or 3.
    const std::int64_t span = std::int64_t{high} - low;
    if (span == 0) {
        return low;
    }
    const auto offset = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

Vec2 RandomGenerator::InsideUnitCircle()
{
    return InsideUnitBall<2>(*this);
}

Vec3 RandomGenerator::InsideUnitSphere()
{
    return InsideUnitBall<3>(*this);
}

Vec3 RandomGenerator::OnUnitSphere()
{
    return AnyDirection<3>(*this);
}

Quat RandomGenerator::Rotation()
{
    const Vec4 unit = AnyDirection<4>(*this);
    return {unit.w, unit.x, unit.y, unit.z};
}

}  // namespace nightjar
