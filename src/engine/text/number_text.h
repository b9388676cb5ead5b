#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nightjar {

// Numbers as text, the same in every locale. Parsing takes the whole text or nothing: one sign is allowed, but no
// spaces, no separators and nothing out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

/// Only finite numbers.
std::optional<float> ParseFloat(std::string_view text);

/// The shortest text that reads back as the same number, never with an exponent: "3", "0.1".
std::string ToText(float value);
std::string ToText(int value);

/// Exactly so many decimals. Halves, as `ToText` shows them, go away from zero: 2.675 gives "2.68". Never "-0".
std::string ToFixedText(float value, int decimals);

/// Like `ToFixedText`, but without zeros at the end of the decimals: 30 gives "30", and 0.5 "0.5".
std::string ToRoundedText(float value, int mostDecimals);

/// Puts `value` in place of each "{0:0}", "{0:0.00}", "{0:0.##}" or the like in `pattern`: a "0" after the point is a
/// decimal that always shows, a "#" one that shows unless it is a zero at the end ("{0:0.0#}" mixes them). Anything
/// else in braces stays as it stands.
std::string FormatNumber(std::string_view pattern, float value);

}  // namespace nightjar
