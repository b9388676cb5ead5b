#pragma once

#include "engine/math/vector.h"
#include "engine/tween/ease.h"

#include <optional>
#include <vector>

namespace nightjar {

/// One bone's offset, turn or scale through a clip.
///
/// It flows through its keys without corners and without overshooting them, except on the way to a key that has an
/// ease of its own.
class KeyTrack {
public:
    /// In any order. Of two keys at one time the later holds.
    void Add(float time, Vec3 value, std::optional<Ease> ease = {});
    /// Ends the adding. A loop runs from its last key on to its first; any other track starts from `resting`.
    void Close(Vec3 resting, float length, bool loop);

    Vec3 Evaluate(float time) const;

private:
    struct Key {
        float time = 0;
        Vec3 value;
        std::optional<Ease> ease;
        Vec3 slope;
    };

    static Vec3 SlopeAt(const Key& before, const Key& key, const Key& after);
    void WrapAround(float length);

    std::vector<Key> keys;
};

}  // namespace nightjar
