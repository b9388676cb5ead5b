#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace nightjar {

/// What the player's own calendar and clock show. A `LocalDate` compares as its midnight.
using LocalDate = std::chrono::local_days;
using LocalTime = std::chrono::local_seconds;

inline LocalDate DateOf(LocalTime time)
{
    return std::chrono::floor<std::chrono::days>(time);
}

/// As "2024-03-09", whatever the locale.
std::string FormatDate(LocalDate date);

/// Reads what `FormatDate` writes. Anything else, a day that does not exist included, gives nothing.
std::optional<LocalDate> ParseDate(std::string_view text);

}  // namespace nightjar
