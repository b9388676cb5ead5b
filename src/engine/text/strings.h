#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nightjar {

/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// The runs of characters between white space.
std::vector<std::string> SplitWords(std::string_view text);

/// A view of `text` without the white space at both ends.
std::string_view Trim(std::string_view text);

template <class Items>
std::string Join(const Items& items, std::string_view separator)
{
    return fmt::format("{}", fmt::join(items, separator));
}

bool Contains(std::string_view text, std::string_view part);

/// Replaces every occurrence, and does not look again at what it has put in.
std::string Replace(std::string_view text, std::string_view part, std::string_view replacement);

/// Puts values in place of "{0}", "{1}" and so on. Patterns come from translators, so anything else, a number
/// without a value included, stays as it stands.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values);

template <class... Values>
std::string Substitute(std::string_view pattern, const Values&... values)
{
    return FillPlaceholders(pattern, std::vector<std::string>{fmt::format("{}", values)...});
}

// These know the Western European and Cyrillic letters, and ignore the locale.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

/// Makes a text safe as one value in an address: all but letters, digits and "-._~" becomes "%XX".
std::string PercentEncode(std::string_view text);

}  // namespace nightjar
