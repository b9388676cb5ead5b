#pragma once

#include "engine/content/type.h"

namespace nightjar {

/// How letters are dressed, whatever their font, size and colour. Lengths are ems.
class TextStyle : public Asset {
public:
    static void Describe(Type<TextStyle>& type);

    float outline = 0;
    Color outlineColor = Color::Black;
    /// The outlined letter once more, behind and this far off.
    Vec2 shadow;
    Color shadowColor = Color::Clear;
    float shadowSoftness = 0;
    float letterSpacing = 0;
    float lineHeight = 1.15f;
};

}  // namespace nightjar
