/*
 * Gives one beat in every kPeriod to a sweep of light, and passes its place to a material.
 */
#include "levels/set_pieces/glint.h"

#include "engine/render/material.h"
#include "engine/scene/time.h"

namespace nightjar::Glint {
namespace {

constexpr float kSweepTime = 0.33f;
constexpr int kPeriod = 8;  // in sweep times

}  // namespace

std::optional<float> Sweep(double loadTime)
{
    // At 2.8 s beats is 8.48, and 8 % 8 is 0, so the sweep is at 0.48; at 3 s it is 9.09, so there
    // is none.
    const float beats = static_cast<float>(Time::Now() - loadTime) / kSweepTime;
    if (FloorToInt(beats) % kPeriod != 0) {
        return std::nullopt;
    }
    return Repeat(beats, 1);
}

void Show(Material& material, Vec3 position, float shift)
{
    material.SetVector("_Position", Vec4(position, 0));
    material.SetFloat("_Shift", shift);
}

}  // namespace nightjar::Glint
