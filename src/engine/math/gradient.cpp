/*
 * Sorts colour keys by time and blends between the two around a given time.
 */
#include "engine/math/gradient.h"

#include <algorithm>

namespace nightjar {

Gradient::Gradient(std::vector<Key> keys) : keys(std::move(keys))
{
    std::ranges::stable_sort(this->keys, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const
{
    if (keys.empty()) {
        return Color::White;
    }
    // The first key strictly later, so at a jump the last key of that time supplies the colour.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->color;
    }
    const Key& last = *std::prev(next);
    return next == keys.end() ? last.color : Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

}  // namespace nightjar
