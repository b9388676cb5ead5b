/*
 * Turns comma-separated text into whole numbers, all or nothing.
 */
#include "meta/economy/remote_numbers.h"

#include "engine/base/log.h"
#include "engine/text/number_text.h"
#include "engine/text/strings.h"

namespace nightjar {

std::optional<List<int>> ParseRemoteNumbers(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    List<int> numbers;
    for (const std::string& piece : Split(text, ',')) {
        const std::optional<int> number = ParseInt(Trim(piece));
        if (!number) {
            Log::Error("The remote list '{}' is ignored: '{}' is not a whole number", text, piece);
            // One bad piece drops the whole list, so "100,x,120" gives none instead of a table
            // whose later entries have moved up a place.
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace nightjar
