/*
 * Draws random values through the engine's `Random::Value` and `Random::Range`, either into a
 * variable that the caller passes or as a result. The overloads named `Random` do not hide the
 * engine's `Random`, because a name before `::` is looked up among namespaces and types only.
 * Components are drawn one by one, so they vary independently.
 */
#include "foundation/random/random_values.h"

#include "foundation/math/numbers.h"

namespace nightjar::inline Zantric {

namespace FrameworkExtensions {

void Random(float& number, float max)
{
    number = Random::Value() * max;
}

void Random(float& number, float min, float max)
{
    number = Random::Range(min, max);
}

void Random(int& number, int max)
{
    number = Random::Range(0, max);
}

void Random(int& number, int min, int max)
{
    number = Random::Range(min, max);
}

void Random(Color& color)
{
    color = {Random::Value(), Random::Value(), Random::Value()};
}

void Random(Vec2& vector)
{
    vector = {Random::Value(), Random::Value()};
}

void Random(Vec3& vector)
{
    vector = {Random::Value(), Random::Value(), Random::Value()};
}

void MixRandom(Vec3& vector, Vec3 corner, Vec3 otherCorner)
{
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        vector[axis] = Random::Range(corner[axis], otherCorner[axis]);
    }
}

float GetRandom(Vec2 range)
{
    return Random::Range(range.x, range.y);
}

float GetRandomChoice(Vec2 choices)
{
    return Random::Value() >= 0.5f ? choices.x : choices.y;
}

}  // namespace FrameworkExtensions

namespace Helper {

float crnd()
{
    return Random::Value() - 0.5f;
}

Vec2 rndVec()
{
    return Normalized(Vec2{crnd(), crnd()});
}

// The fraction of the product is the chance of one extra. For 5 times 0.25 the product is 1.25, so
// about one call in four gives 2 and the rest give 1. A whole product never gains one, since no
// draw is below 0.
int GetIntMultiplied(int number, float multiplication)
{
    const float product = static_cast<float>(number) * multiplication;
    const bool roundUp = Random::Value() < FrameworkExtensions::Fraction(product);
    return FrameworkExtensions::Whole(product) + (roundUp ? 1 : 0);
}

}  // namespace Helper

}  // namespace nightjar::inline Zantric
