/*
 * Moves Perlin noise from about -1..1 onto 0..1, clamping any excess.
 */
#include "engine/math/noise.h"

#include "engine/math/vector.h"

#include <glm/gtc/noise.hpp>

namespace nightjar {

float PerlinNoise(float x, float y)
{
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

}  // namespace nightjar
