#include "engine/tween/ease.h"

#include "engine/math/scalar.h"

#include <algorithm>
#include <cmath>

namespace nightjar {

namespace {

// Each family is given by its `In` form, and its other two are mirror images of that. Both enums follow the order of
// `Ease`.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce };
enum class Form { In, Out, InOut };
constexpr int kFormCount = 3;
static_assert(static_cast<int>(Ease::InOutBounce) == (static_cast<int>(Family::Bounce) + 1) * kFormCount);

float ExpoIn(float t)
{
    return std::exp2(10.0f * (t - 1.0f));
}

float BackIn(float t)
{
    constexpr float kPull = 1.70158f;  // goes a tenth of the way back
    return t * t * ((kPull + 1.0f) * t - kPull);
}

float ElasticIn(float t, ElasticSwing swing)
{
    const float amplitude = std::max(swing.amplitude, 1.0f);
    const float phase = std::asin(1.0f / amplitude);
    return amplitude * ExpoIn(t) * std::sin(phase - 2.0f * kPi * (1.0f - t) / swing.period);
}

/// Three hops, each twice as long and four times as high as the one before, and then half of a fourth.
float BounceIn(float t)
{
    float time = t * 2.75f;  // in lengths of the last half hop
    float halfHop = 0.125f;
    while (time > 2.0f * halfHop) {
        time -= 2.0f * halfHop;
        halfHop *= 2.0f;
    }
    return time * (2.0f * halfHop - time);
}

float EasedIn(Family family, float t, ElasticSwing swing)
{
    switch (family) {
    case Family::Sine:
        return 1.0f - std::cos(t * kPi / 2.0f);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Expo:
        return ExpoIn(t);
    case Family::Circ:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Family::Back:
        return BackIn(t);
    case Family::Elastic:
        return ElasticIn(t, swing);
    case Family::Bounce:
        return BounceIn(t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float share, ElasticSwing swing)
{
    if (ease == Ease::Linear || share <= 0.0f || share >= 1.0f) {
        return Clamp01(share);
    }
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float t) { return EasedIn(static_cast<Family>(index / kFormCount), t, swing); };
    switch (static_cast<Form>(index % kFormCount)) {
    case Form::In:
        return in(share);
    case Form::Out:
        return 1.0f - in(1.0f - share);
    case Form::InOut:
        return share < 0.5f ? in(2.0f * share) / 2.0f : 1.0f - in(2.0f - 2.0f * share) / 2.0f;
    }
    return share;
}

}  // namespace nightjar
