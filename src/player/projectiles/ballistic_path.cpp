/*
 * Turns speed and time into a share of the way, then maps that share onto a straight line lifted
 * by half a sine wave.
 */
#include "player/projectiles/ballistic_path.h"

namespace nightjar {

BallisticPath::BallisticPath(Vec3 start, Vec3 end, float heightMod)
    : heightMod(heightMod), start(start), end(end), distance(Distance(start, end))
{}

Vec3 BallisticPath::Tick(float delta, float speed)
{
    // With distance 10, speed 5 and delta 0.1, t grows by 0.05. A tiny distance finishes at once,
    // which avoids dividing by zero.
    t = distance < kTinyLength ? 1 : t + speed / distance * delta;
    return SamplePath(t);
}

Vec3 BallisticPath::SamplePath(float progress) const
{
    const float share = Clamp01(progress);
    return Lerp(start, end, share) + kUp * (std::sin(share * kPi) * heightMod * distance);
}

}  // namespace nightjar
