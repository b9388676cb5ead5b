#pragma once

#include "engine/content/codec.h"
#include "engine/math/random.h"

namespace nightjar {

/// A number that each particle draws anew. Content writes `[low, high]`, or one number for all.
struct Spread {
    float Draw(RandomGenerator& random) const { return low == high ? low : random.Range(low, high); }

    float low = 0;
    float high = low;
};

template <>
struct Codec<Spread> {
    static void Read(Reader& reader, const Node& node, Spread& value)
    {
        Vec2 ends;
        ReadValue(reader, node, ends);
        if (ends.x > ends.y) {
            reader.Error(node, "the lower number comes first");
        }
        value = {ends.x, ends.y};
    }

    static Node Write(const Spread& value) { return WriteValue(Vec2(value.low, value.high)); }
};

}  // namespace nightjar
