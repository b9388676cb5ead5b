#pragma once

#include "engine/math/vector.h"

#include <optional>

namespace nightjar {
class Material;
}

/// The band of light that runs over keys and locks every few seconds, over all of them at the same time.
namespace nightjar::Glint {

/// The place of its material among a renderer's.
inline constexpr int kSlot = 1;

/// How far the present sweep has come, from 0 to 1. None between sweeps. They count from the level's `loadTime`.
std::optional<float> Sweep(double loadTime);
/// The band is on a thing at `position` while `shift` is between 0 and 1.
void Show(Material& material, Vec3 position, float shift);

}  // namespace nightjar::Glint
