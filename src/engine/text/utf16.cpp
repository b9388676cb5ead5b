#include "engine/text/utf16.h"

#include "engine/text/utf8.h"

namespace nightjar {
namespace {

// A character beyond 16 bits is two units, which carry ten bits each.
constexpr char32_t kFirstOfTwoUnits = 0x10000;
constexpr char32_t kLeadingUnit = 0xd800;
constexpr char32_t kTrailingUnit = 0xdc00;
constexpr int kPayloadBits = 10;
constexpr char32_t kPayloadMask = (1 << kPayloadBits) - 1;

void AppendUnit(std::string& bytes, char32_t unit)
{
    bytes += static_cast<char>(unit & 0xff);
    bytes += static_cast<char>(unit >> 8);
}

char32_t TakeUnit(std::string_view& bytes)
{
    const char32_t unit = static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
    bytes.remove_prefix(2);
    return unit;
}

bool IsOfKind(char32_t unit, char32_t kind)
{
    return (unit & ~kPayloadMask) == kind;
}

}  // namespace

std::string ToUtf16Bytes(std::string_view text)
{
    std::string bytes;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < kFirstOfTwoUnits) {
            AppendUnit(bytes, character);
        } else {
            AppendUnit(bytes, kLeadingUnit | (character - kFirstOfTwoUnits) >> kPayloadBits);
            AppendUnit(bytes, kTrailingUnit | (character & kPayloadMask));
        }
    }
    return bytes;
}

std::optional<std::string> FromUtf16Bytes(std::string_view bytes)
{
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string text;
    while (!bytes.empty()) {
        char32_t character = TakeUnit(bytes);
        if (IsOfKind(character, kLeadingUnit)) {
            const char32_t trailing = bytes.empty() ? 0 : TakeUnit(bytes);
            if (!IsOfKind(trailing, kTrailingUnit)) {
                return std::nullopt;
            }
            character = kFirstOfTwoUnits + ((character & kPayloadMask) << kPayloadBits | (trailing & kPayloadMask));
        } else if (IsOfKind(character, kTrailingUnit)) {
            return std::nullopt;
        }
        AppendCharacter(text, character);
    }
    return text;
}

}  // namespace nightjar
