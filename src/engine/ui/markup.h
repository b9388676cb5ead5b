#pragma once

#include "engine/math/color.h"

#include <vector>

namespace nightjar {

/// A character of a text, with what the tags round it say.
struct MarkedCharacter {
    char32_t character = 0;
    std::optional<float> size;
    std::optional<Color> color;
};

/// Reads the tags `<size=55>` and `<color=#rrggbb>`, which nest, and end with `</size>` and `</color>` or with the
/// text.
///
/// Damage is tolerated: the "#" may be missing, a tag with a senseless value changes nothing, an end without a
/// beginning is dropped, and so is a tag that the text's end has cut off. Any other "<" is a character.
std::vector<MarkedCharacter> ReadMarkup(std::string_view text);

/// The text as the player reads it.
std::string WithoutMarkup(std::string_view text);

}  // namespace nightjar
