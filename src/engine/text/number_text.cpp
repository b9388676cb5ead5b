/*
 * Turns text into numbers and numbers into text. Parsing accepts a text only if the whole of it is
 * a number, and answers nullopt otherwise. Writing starts from the shortest digits that read back
 * as the same float; ToFixedText rounds those digits as text, and ToRoundedText and FormatNumber
 * build on its result.
 */
#include "engine/text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace nightjar {

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    // `from_chars` takes no leading plus, so one is removed: "+5" gives 5. "+-5" keeps its plus
    // and fails, and "++5" fails on its second.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* end = text.data() + text.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the end is given, no terminator is looked for
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Leftover text is a failure too, so "12px" and "5 " give nullopt, as do empty text and a
    // value out of range.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

// Carries from the right: "199" becomes "200". If all digits were 9 they are zeros by the end, and
// a 1 goes in front: "99" becomes "100".
void AddOne(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

/// Reads "0", "0.00", "0.##" or "0.0#": the decimals that always show, and those that may.
std::optional<std::pair<int, int>> ReadDecimals(std::string_view format)
{
    if (format == "0") {
        return std::pair{0, 0};
    }
    if (!format.starts_with("0.") || format.size() == 2) {
        return std::nullopt;
    }
    const std::string_view places = format.substr(2);
    const std::size_t optional = std::min(places.find('#'), places.size());
    // Zeros must come first and then only '#'. "0.0#" has one zero and two places, giving 1 and 2,
    // while "0.#0" gives nullopt.
    if (places.find_first_not_of('0') < optional || places.find_first_not_of('#', optional) != std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair{static_cast<int>(optional), static_cast<int>(places.size())};
}

std::string WithDecimals(float value, int fewest, int most)
{
    std::string text = ToFixedText(value, most);
    if (text.find('.') == std::string::npos) {
        return text;
    }
    const std::size_t keep = text.find('.') + static_cast<std::size_t>(fewest);
    // Trailing zeros go, but not those within `fewest`. With 1 and 2 decimals, "2.50" becomes
    // "2.5" and "3.00" becomes "3.0"; with 0 and 2, "3.00" is cut to "3." and then loses its
    // point.
    const std::size_t lastShown = std::max(text.find_last_not_of('0'), keep);
    text.erase(lastShown + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    const std::optional<float> value = Parse<float>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string ToText(float value)
{
    // Also true of negative zero, which would otherwise print as "-0".
    if (value == 0.0f) {
        return "0";
    }
    std::array<char, 64> buffer{};  // the longest float takes 48
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed).ptr;
    return {buffer.data(), end};
}

std::string ToText(int value)
{
    return std::to_string(value);
}

std::string ToFixedText(float value, int decimals)
{
    if (!std::isfinite(value)) {
        return ToText(value);
    }
    // Rounds the digits rather than the number, since the float nearest to 2.675 lies just below it.
    const auto places = static_cast<std::size_t>(std::max(decimals, 0));
    std::string digits = ToText(std::abs(value));
    const std::size_t point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);
    // Keeps one digit more than asked for, padding with zeros if there are too few, and that digit
    // decides the rounding; a 5 rounds away from zero. For 9.99 and one decimal, "999" drops its
    // last 9, and "99" is carried to "100".
    digits.resize(point + places + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) {
        AddOne(digits);
    }

    // A value that rounds to nothing loses its sign: -0.04 with one decimal gives "0.0".
    const bool isNegative = value < 0.0f && digits.find_first_not_of('0') != std::string::npos;
    if (places > 0) {
        // Counted from the end, because a carry may have added a digit in front: "100" becomes
        // "10.0".
        digits.insert(digits.size() - places, 1, '.');
    }
    return isNegative ? '-' + digits : digits;
}

std::string ToRoundedText(float value, int mostDecimals)
{
    std::string text = ToFixedText(value, mostDecimals);
    // Without a point the zeros belong to the whole number, and "100" would shrink to "1".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

std::string FormatNumber(std::string_view pattern, float value)
{
    constexpr std::string_view kOpening = "{0:";
    std::string text;
    while (!pattern.empty()) {
        const std::size_t start = pattern.find(kOpening);
        const std::size_t close = pattern.find('}', start);
        // No complete placeholder is left, so the remainder is copied as it stands after the loop.
        if (start == std::string_view::npos || close == std::string_view::npos) {
            break;
        }
        text += pattern.substr(0, start);
        const std::string_view format = pattern.substr(start + kOpening.size(), close - start - kOpening.size());
        if (const auto decimals = ReadDecimals(format)) {
            text += WithDecimals(value, decimals->first, decimals->second);
        } else {
            // A format that ReadDecimals does not know stays in the text, braces included.
            text += pattern.substr(start, close - start + 1);
        }
        pattern.remove_prefix(close + 1);
    }
    text += pattern;
    return text;
}

}  // namespace nightjar
