#pragma once

namespace nightjar {

/// Smooth, fixed noise from 0 to 1, with about one bump to the unit.
float PerlinNoise(float x, float y);

}  // namespace nightjar
