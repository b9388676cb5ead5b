/*
 * Turns dates into fixed-width text and back, with the formatter also serving as the judge of what
 * the parser accepts.
 */
#include "engine/platform/calendar.h"

#include <charconv>

#include <fmt/format.h>

namespace nightjar {
namespace {

// Stops at the first character that is not a digit, and gives 0 if there is none before it.
unsigned LeadingNumber(std::string_view text)
{
    unsigned number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

std::string FormatDate(LocalDate date)
{
    const std::chrono::year_month_day parts(date);
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(parts.year()), static_cast<unsigned>(parts.month()),
                       static_cast<unsigned>(parts.day()));
}

std::optional<LocalDate> ParseDate(std::string_view text)
{
    if (text.size() != std::string_view("yyyy-MM-dd").size()) {
        return std::nullopt;
    }
    const std::chrono::year_month_day parts(std::chrono::year(static_cast<int>(LeadingNumber(text.substr(0, 4)))),
                                            std::chrono::month(LeadingNumber(text.substr(5, 2))),
                                            std::chrono::day(LeadingNumber(text.substr(8, 2))));
    // The fields are read loosely, so the text must match its own rewriting: "2024/03/09" and
    // "2024-03-9x" both read as a date but fail here. The check for ok() comes first, as February
    // 30 would convert to a day in March.
    if (!parts.ok() || FormatDate(LocalDate(parts)) != text) {
        return std::nullopt;
    }
    return LocalDate(parts);
}

}  // namespace nightjar
