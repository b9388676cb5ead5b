/*
 * Formats ground-plane vectors, and reads and writes them as a Vec2 with z in the place of y.
 */
#include "foundation/math/vector2z.h"

#include "engine/text/number_text.h"

#include <fmt/format.h>

namespace nightjar {

std::string Vector2z::ToString(int decimals) const
{
    return fmt::format("({0}, {1})", ToFixedText(x, decimals), ToFixedText(z, decimals));
}

void Codec<Vector2z>::Read(Reader& reader, const Node& node, Vector2z& value)
{
    // Starts from the present value, so whatever ReadValue leaves alone is kept.
    Vec2 pair(value.x, value.z);
    ReadValue(reader, node, pair);
    value = Vector2z(pair);
}

Node Codec<Vector2z>::Write(const Vector2z& value)
{
    return WriteValue(Vec2(value.x, value.z));
}

}  // namespace nightjar
