#include "engine/text/strings.h"

#include "engine/text/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace nightjar {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// A run of capitals whose small letters follow in the same order.
struct Alphabet {
    char32_t firstCapital;
    char32_t firstSmall;
    char32_t count;
};

constexpr std::array kAlphabets{
    Alphabet{U'A', U'a', 26}, Alphabet{U'À', U'à', 23}, Alphabet{U'Ø', U'ø', 7},
    Alphabet{U'Œ', U'œ', 1},  Alphabet{U'Ѐ', U'ѐ', 16}, Alphabet{U'А', U'а', 32},
};

std::string ChangeCase(std::string_view text, char32_t Alphabet::* from, char32_t Alphabet::* to)
{
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) {
        const auto alphabet = std::ranges::find_if(kAlphabets, [&](const Alphabet& candidate) {
            return character >= candidate.*from && character < candidate.*from + candidate.count;
        });
        if (alphabet != kAlphabets.end()) {
            character = character - (*alphabet).*from + (*alphabet).*to;
        }
    }
    return EncodeUtf8(characters);
}

bool IsSafeInAddress(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           std::string_view("-._~").find(byte) != std::string_view::npos;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) {
            break;
        }
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view part, std::string_view replacement)
{
    return Join(Split(text, part), replacement);
}

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values)
{
    std::string text;
    const char* next = pattern.data();
    const char* end = next + pattern.size();
    while (next != end) {
        if (*next == '{') {
            std::size_t index = 0;
            const auto [stop, error] = std::from_chars(next + 1, end, index);
            if (error == std::errc() && stop != end && *stop == '}' && index < values.size()) {
                text += values[index];
                next = stop + 1;
                continue;
            }
        }
        text += *next++;
    }
    return text;
}

std::string ToUpper(std::string_view text)
{
    return ChangeCase(text, &Alphabet::firstSmall, &Alphabet::firstCapital);
}

std::string ToLower(std::string_view text)
{
    return ChangeCase(text, &Alphabet::firstCapital, &Alphabet::firstSmall);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return ToLower(a) == ToLower(b);
}

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const char byte : text) {
        if (IsSafeInAddress(byte)) {
            encoded += byte;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

}  // namespace nightjar
