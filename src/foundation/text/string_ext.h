#pragma once

#include "engine/base/enum_names.h"
#include "engine/text/number_text.h"
#include "engine/text/strings.h"
#include "foundation/logging/dlog.h"

namespace nightjar::StringExt {

/// "True" or "False".
std::string FlagText(bool flag);
/// Either of those, in any case.
std::optional<bool> ParseFlag(std::string_view text);

/// A text, flag, integer, float or enumerator. White space round any but a text is ignored.
template <class T>
std::optional<T> Parse(std::string_view text)
{
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::same_as<T, bool>) {
        return ParseFlag(Trim(text));
    } else if constexpr (std::same_as<T, int>) {
        return ParseInt(Trim(text));
    } else if constexpr (std::same_as<T, float>) {
        return ParseFloat(Trim(text));
    } else {
        return ParseEnum<T>(Trim(text));
    }
}

/// Like `Parse`, but a text that does not convert is logged, and leaves the type's default value in `result`.
template <class T>
bool TryConvert(std::string_view input, T& result)
{
    const std::optional<T> parsed = Parse<T>(input);
    if (!parsed) {
        DLog::Error("'{}' cannot be converted", input);
    }
    result = parsed.value_or(T());
    return parsed.has_value();
}

}  // namespace nightjar::StringExt
