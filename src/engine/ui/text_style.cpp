/*
 * Declares the fields of a text style to content and bounds how far its effects may spread from a
 * letter.
 */
#include "engine/ui/text_style.h"

#include "engine/ui/atlas.h"

namespace nightjar {

NIGHTJAR_CLASS(TextStyle);

void TextStyle::Describe(Type<TextStyle>& type)
{
    type.Field("outline", &TextStyle::outline);
    type.Field("outlineColor", &TextStyle::outlineColor);
    type.Field("shadow", &TextStyle::shadow);
    type.Field("shadowColor", &TextStyle::shadowColor);
    type.Field("shadowSoftness", &TextStyle::shadowSoftness);
    type.Field("letterSpacing", &TextStyle::letterSpacing);
    type.Field("lineHeight", &TextStyle::lineHeight);
    type.Rule([](const TextStyle& style, Complaints& complaints) {
        // Outline and softness are judged by their sum, as each may be within reach while both
        // together are not. A sum equal to the reach is refused too.
        if (style.outline + style.shadowSoftness >= GlyphAtlas::kReach) {
            complaints.push_back(
                fmt::format("outline and shadowSoftness must add up to less than {}", GlyphAtlas::kReach));
        }
    });
}

}  // namespace nightjar
