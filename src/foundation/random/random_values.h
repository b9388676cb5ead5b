#pragma once

#include "engine/math/color.h"
#include "engine/math/random.h"

namespace nightjar::inline Zantric {

namespace FrameworkExtensions {

// Each of these overwrites its first argument. Float ranges include both ends; integer ranges leave out the top.
void Random(float& number, float max = 1);
void Random(float& number, float min, float max);
void Random(int& number, int max);
void Random(int& number, int min, int max);
/// Opaque.
void Random(Color& color);
/// Every component from 0 to 1.
void Random(Vec2& vector);
void Random(Vec3& vector);
/// Anywhere in the box between the two corners.
void MixRandom(Vec3& vector, Vec3 corner, Vec3 otherCorner);

/// From x to y.
float GetRandom(Vec2 range);
/// Either x or y.
float GetRandomChoice(Vec2 choices);

}  // namespace FrameworkExtensions

namespace Helper {

/// From -0.5 to 0.5.
float crnd();
/// A direction in the plane.
Vec2 rndVec();
/// The product, rounded up with the chance of its fraction so that it is right on average. A negative one is truncated.
int GetIntMultiplied(int number, float multiplication);

}  // namespace Helper

}  // namespace nightjar::inline Zantric
