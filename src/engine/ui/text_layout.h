#pragma once

#include "engine/ui/font.h"

namespace nightjar {

/// Whether a character is of a script that is written without spaces, such as Chinese.
bool IsIdeographic(char32_t character);

/// How a text is to be set. Lengths are the units of whoever draws it, unless they say ems.
struct TextSetting {
    float size = 40;
    /// Less than `size` to let the text shrink until it fits the box.
    float minSize = 40;
    Vec2 box;
    Vec2 align{0.5f};
    bool wrap = true;
    float letterSpacing = 0;   ///< ems
    float lineHeight = 1.15f;  ///< ems

    bool operator==(const TextSetting&) const = default;
};

/// A text with its tags read, broken into lines and placed in a box whose bottom left corner is the origin.
struct TextLayout {
    struct Letter {
        Font::Glyph* glyph = nullptr;
        Vec2 pen;  ///< on the baseline
        float size = 0;
        std::optional<Color> color;
    };

    /// Lines break at spaces, after hyphens and between ideographs; inside a word only if it is too long for a line.
    static TextLayout Of(std::string_view text, Font& font, const TextSetting& setting);

    std::vector<Letter> letters;  ///< without the spaces
    Rect area;                    ///< that the lines take up
    int lineCount = 0;
    float size = 0;  ///< after shrinking
};

}  // namespace nightjar
