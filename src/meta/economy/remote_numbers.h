#pragma once

#include "engine/base/list.h"

#include <optional>
#include <string_view>

namespace nightjar {

/// The whole numbers of a remote text such as "100, 110,120". None if it is empty, or if any piece is something else,
/// which is logged.
std::optional<List<int>> ParseRemoteNumbers(std::string_view text);

/// Replaces an authored table by a remote text's numbers, if it has any and all are sound.
template <class Number>
void ReplaceByRemoteNumbers(List<Number>& table, std::string_view text)
{
    if (const std::optional<List<int>> numbers = ParseRemoteNumbers(text)) {
        table.assign(numbers->begin(), numbers->end());
    }
}

}  // namespace nightjar
