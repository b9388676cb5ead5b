#include "engine/tween/shake.h"

#include "engine/math/random.h"

#include <algorithm>
#include <vector>

namespace nightjar {

namespace {

/// Swings from rest through one turning point after another, each nearer than the last, and back to rest.
/// `nextReach()` gives the turning points at full strength.
template <class NextReach>
Tween StartSwings(const Tracked* target, int swingsPerSecond, float seconds, OffsetWriter write, NextReach nextReach)
{
    const int swings = std::max(2, RoundToInt(static_cast<float>(swingsPerSecond) * seconds));
    std::vector<Vec3> stops(swings + 1);
    for (int i = 1; i < swings; ++i) {
        stops[i] = nextReach() * (1.0f - static_cast<float>(i - 1) / static_cast<float>(swings));
    }

    TweenMotion motion = [stops, swings, write = std::move(write), last = Vec3()](float progress) mutable {
        const float place = Clamp01(progress) * static_cast<float>(swings);
        const int swing = std::min(FloorToInt(place), swings - 1);
        const Vec3 next =
            Lerp(stops[swing], stops[swing + 1], SmoothStep(0.0f, 1.0f, place - static_cast<float>(swing)));
        write(last, next);
        last = next;
    };
    return StartTween(target, seconds, [motion = std::move(motion)] { return motion; });
}

}  // namespace

Tween StartPunch(const Tracked* target, const Punch& punch, float seconds, OffsetWriter write)
{
    bool outwards = false;
    return StartSwings(target, punch.swingsPerSecond, seconds, std::move(write), [&] {
        outwards = !outwards;
        return punch.reach * (outwards ? 1.0f : -Clamp01(punch.elasticity));
    });
}

Tween StartShake(const Tracked* target, const Shake& shake, float seconds, OffsetWriter write)
{
    // It starts in the plane of the screen, where it shows best.
    Vec3 direction = AngleAxis(Random::Range(0.0f, 360.0f), kForward) * kRight;
    return StartSwings(target, shake.swingsPerSecond, seconds, std::move(write), [&] {
        const float stray = Random::Range(-shake.randomness, shake.randomness);
        direction = AngleAxis(stray, Random::OnUnitSphere()) * -direction;
        return direction * shake.strength;
    });
}

}  // namespace nightjar
