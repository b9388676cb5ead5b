/*
 * Formats an error as one line and stores it unless an equal line is there, counting the call
 * either way.
 */
#include "engine/content/content_errors.h"

#include <algorithm>

#include <fmt/format.h>

namespace nightjar {

void ContentErrors::Add(SourceLine where, std::string_view message)
{
    ++timesAdded;
    std::string line = fmt::format("{}:{}: {}", where.file, where.line, message);
    if (std::ranges::find(lines, line) == lines.end()) {
        lines.push_back(std::move(line));
    }
}

}  // namespace nightjar
