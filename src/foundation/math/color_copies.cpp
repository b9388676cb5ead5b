#include "foundation/math/color_copies.h"

#include <fmt/format.h>

namespace nightjar::inline Zantric::FrameworkExtensions {

std::string ToHex(Color color)
{
    std::string text;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        text += ByteToHexString(static_cast<std::uint8_t>(TruncateToInt(channel * 255)));
    }
    return text;
}

std::string ByteToHexString(std::uint8_t byte)
{
    return fmt::format("{:02X}", byte);
}

}  // namespace nightjar::inline Zantric::FrameworkExtensions
