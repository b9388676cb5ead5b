#pragma once

#include "engine/math/color.h"

#include <vector>

namespace nightjar {

/// A colour that changes evenly from one key to the next, and holds beyond the first and the last. Without keys it is
/// white.
class Gradient {
public:
    struct Key {
        float time = 0.0f;
        Color color;

        bool operator==(const Key&) const = default;
    };

    Gradient() = default;

    /// The keys may come in any order. Two at one time make a jump.
    explicit Gradient(std::vector<Key> keys);

    const std::vector<Key>& Keys() const { return keys; }
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;

private:
    std::vector<Key> keys;
};

}  // namespace nightjar
