#pragma once

#include <string>
#include <string_view>

namespace nightjar {

/// Stands in for whatever is not valid UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// Takes the first character off a text that is not empty. A damaged one reads as `kReplacementCharacter`, and
/// takes no sound character with it.
char32_t TakeCharacter(std::string_view& text);

void AppendCharacter(std::string& text, char32_t character);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

int CountCharacters(std::string_view text);

/// The first `count` characters, or all of a shorter text.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace nightjar
