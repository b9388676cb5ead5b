/*
 * Builds and samples a smooth curve through keys. Add keeps them in order of time, Close completes
 * the ends and works out the slopes, and Evaluate then reads the curve; it needs at least one key,
 * which Close guarantees.
 */
#include "engine/animation/key_track.h"

#include <algorithm>
#include <utility>

namespace nightjar {

void KeyTrack::Add(float time, Vec3 value, std::optional<Ease> ease)
{
    // Distinct times also keep SlopeAt and Evaluate from dividing by a span of zero.
    std::erase_if(keys, [time](const Key& key) { return Approximately(key.time, time); });
    keys.insert(std::ranges::upper_bound(keys, time, {}, &Key::time), {.time = time, .value = value, .ease = ease});
}

void KeyTrack::Close(Vec3 resting, float length, bool loop)
{
    if (keys.empty() || (!loop && keys.front().time > 0)) {
        Add(0, resting);
    }
    // A constant track needs one key, whose value Evaluate returns for any time.
    if (std::ranges::all_of(keys, [this](const Key& key) { return key.value == keys.front().value; })) {
        keys.resize(1);
        return;
    }
    // A loop with keys at both ends closes itself, which is how a full spin is written.
    if (loop && keys.back().time - keys.front().time < length) {
        WrapAround(length);
    }
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        keys[i].slope = SlopeAt(keys[i - 1], keys[i], keys[i + 1]);
    }
}

void KeyTrack::WrapAround(float length)
{
    // With a length of 1, keys at 0.2 and 0.7 become -0.8, -0.3, 0.2, 0.7, 1.2 and 1.7, so the
    // keys around any time in the cycle have neighbours to take their slopes from.
    const std::vector<Key> cycle = std::exchange(keys, {});
    for (const float shift : {-length, 0.0f, length}) {
        for (Key key : cycle) {
            key.time += shift;
            keys.push_back(key);
        }
    }
}

Vec3 KeyTrack::SlopeAt(const Key& before, const Key& key, const Key& after)
{
    const Vec3 arriving = (key.value - before.value) / (key.time - before.time);
    const Vec3 leaving = (after.value - key.value) / (after.time - key.time);
    // Next to a straight stretch the speed carries over, so a foot leaves and meets the floor at the floor's speed.
    if (key.ease == Ease::Linear) {
        return arriving;
    }
    if (after.ease == Ease::Linear) {
        return leaving;
    }
    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        // The harmonic mean of the two speeds: 1 and 3 give 1.5. It is at most twice the smaller
        // one, and 0 where the motion turns back or rests, which keeps the curve from overshooting
        // the key.
        const float product = arriving[axis] * leaving[axis];
        slope[axis] = product > 0 ? 2 * product / (arriving[axis] + leaving[axis]) : 0;
    }
    return slope;
}

Vec3 KeyTrack::Evaluate(float time) const
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    if (next->ease) {
        return LerpUnclamped(from.value, next->value, Eased(*next->ease, t));
    }
    // A cubic Hermite curve, split into an ease between the values and what the slopes add.
    // Halfway, they add (from.slope - next->slope) * span / 8.
    const Vec3 bulge = (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
    return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) + bulge;
}

}  // namespace nightjar
