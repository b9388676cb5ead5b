#include "foundation/text/string_ext.h"

namespace nightjar::StringExt {

std::string FlagText(bool flag)
{
    return flag ? "True" : "False";
}

std::optional<bool> ParseFlag(std::string_view text)
{
    for (const bool flag : {true, false}) {
        if (EqualIgnoringCase(text, FlagText(flag))) {
            return flag;
        }
    }
    return std::nullopt;
}

}  // namespace nightjar::StringExt
