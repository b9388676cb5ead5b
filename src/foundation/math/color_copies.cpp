/*
 * Writes colours as upper-case hexadecimal text, two digits a channel, high digit first.
 */
#include "foundation/math/color_copies.h"

namespace nightjar::inline Zantric::FrameworkExtensions {

std::string ToHex(Color color)
{
    std::string text;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // 0.5 becomes 127.5, then 127, then "7F". Channels belong in 0..1, as the byte holds no
        // more than 255.
        text += ByteToHexString(static_cast<std::uint8_t>(TruncateToInt(channel * 255)));
    }
    return text;
}

std::string ByteToHexString(std::uint8_t byte)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    constexpr int kNibble = 4;
    constexpr int kLowNibble = 0xF;
    return {kDigits[byte >> kNibble], kDigits[byte & kLowNibble]};
}

}  // namespace nightjar::inline Zantric::FrameworkExtensions
