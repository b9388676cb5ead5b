#include "engine/text/utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace nightjar {

namespace {

constexpr int kMostBytes = 4;

/// The lowest character that needs one, two, three and four bytes.
constexpr std::array<char32_t, kMostBytes> kLowestOfLength{0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code)
{
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    return code <= 0x10ffff && !isSurrogate;
}

std::uint8_t TakeByte(std::string_view& text)
{
    const auto byte = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    return byte;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text)
{
    const std::uint8_t lead = TakeByte(text);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > kMostBytes) {
        return kReplacementCharacter;
    }
    char32_t code = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) {
            return kReplacementCharacter;
        }
        code = (code << 6) | (TakeByte(text) & 0x3fu);
    }
    return code >= kLowestOfLength[length - 1] && IsCharacter(code) ? code : kReplacementCharacter;
}

void AppendCharacter(std::string& text, char32_t character)
{
    const char32_t code = IsCharacter(character) ? character : kReplacementCharacter;
    int length = kMostBytes;
    while (code < kLowestOfLength[length - 1]) {
        --length;
    }
    const char32_t lengthMark = length == 1 ? 0 : 0xff00u >> length;
    text += static_cast<char>(lengthMark | (code >> (6 * (length - 1))));
    for (int i = length - 2; i >= 0; --i) {
        text += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3f));
    }
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters) {
        AppendCharacter(text, character);
    }
    return text;
}

int CountCharacters(std::string_view text)
{
    int count = 0;
    for (; !text.empty(); ++count) {
        TakeCharacter(text);
    }
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count)
{
    std::string_view rest = text;
    for (int i = 0; i < count && !rest.empty(); ++i) {
        TakeCharacter(rest);
    }
    return text.substr(0, text.size() - rest.size());
}

}  // namespace nightjar
