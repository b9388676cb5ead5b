#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nightjar {

/// UTF-8 text as the bytes of little-endian UTF-16, with no byte-order mark.
std::string ToUtf16Bytes(std::string_view text);
/// Nothing if the bytes are not that.
std::optional<std::string> FromUtf16Bytes(std::string_view bytes);

}  // namespace nightjar
