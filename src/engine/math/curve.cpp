/*
 * Builds curves from keys or points and evaluates them. Both point builders start from level keys
 * and then fill in slopes between neighbours, relying on the constructor having sorted them by
 * time. Evaluation relies on that order too, for its binary search.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace nightjar {

namespace {

Curve LevelAtEveryPoint(const std::vector<Vec2>& points)
{
    std::vector<Curve::Key> keys;
    keys.reserve(points.size());
    for (const Vec2& point : points) {
        keys.push_back({.time = point.x, .value = point.y});
    }
    return Curve(std::move(keys));
}

float SlopeBetween(const Curve::Key& from, const Curve::Key& to)
{
    // Keys at one time would divide by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys))
{
    // Stable, so keys at one time keep their given order, which decides the two sides of a jump.
    std::ranges::stable_sort(this->keys, {}, &Key::time);
}

Curve Curve::Smooth(const std::vector<Vec2>& points)
{
    Curve curve = LevelAtEveryPoint(points);
    // Leaves out the first and last key, which stay level.
    for (std::size_t i = 1; i + 1 < curve.keys.size(); ++i) {
        Key& key = curve.keys[i];
        const float before = SlopeBetween(curve.keys[i - 1], key);
        const float after = SlopeBetween(key, curve.keys[i + 1]);
        // At a peak, a dip or beside a flat stretch the key stays level. Slopes of 1 and 3 give
        // 1.5.
        if (before * after > 0.0f) {
            // The harmonic mean stays under twice the gentler slope, which rules out overshooting.
            key.inSlope = 2.0f * before * after / (before + after);
            key.outSlope = key.inSlope;
        }
    }
    return curve;
}

Curve Curve::Linear(const std::vector<Vec2>& points)
{
    Curve curve = LevelAtEveryPoint(points);
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        const float slope = SlopeBetween(curve.keys[i - 1], curve.keys[i]);
        curve.keys[i - 1].outSlope = slope;
        curve.keys[i].inSlope = slope;
    }
    return curve;
}

float Curve::Evaluate(float time) const
{
    if (keys.empty()) {
        return 0.0f;
    }
    // Finds the first key strictly later than the time, so a jump already has its later value at
    // its own time, and the span below is never zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const Key& from = *std::prev(next);
    const Key& to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // The smooth step alone is level at both ends. This adds the slopes and vanishes at either
    // key.
    const float bend = t * (1.0f - t) * ((1.0f - t) * from.outSlope - t * to.inSlope);
    return SmoothStep(from.value, to.value, t) + bend * span;
}

}  // namespace nightjar
