/*
 * Lays text out when it is asked for and paints it as glyphs. LayoutIn keeps the last layout with
 * the setting it was made for, and Measure keeps the last extent with its width. The setters for
 * text, font, style and size drop both through Forget, and PaintIn draws whatever LayoutIn returns
 * in up to three layers: shadow, outline, letters.
 */
#include "engine/ui/lettering.h"

#include "engine/ui/interface.h"
#include "engine/ui/painter.h"

namespace nightjar {

void Lettering::SetText(std::string_view newText)
{
    if (text != newText) {
        text = newText;
        Forget();
    }
}

void Lettering::SetFont(Ref<Font> newFont)
{
    font = newFont;
    Forget();
}

void Lettering::SetStyle(Ref<TextStyle> newStyle)
{
    style = newStyle;
    Forget();
}

void Lettering::SetFontSize(float newSize)
{
    size = newSize;
    Forget();
}

Vec2 Lettering::Measure(float width) const
{
    if (!measured || measured->width != width) {
        // The box has no height here, so the smallest size is raised to the full size; otherwise
        // best fit could shrink the very text whose full extent is wanted.
        TextSetting setting = SettingFor({width, 0});
        setting.minSize = size;
        setting.align = {};
        measured = {width, font ? TextLayout::Of(text, *font, setting).area.Size() : Vec2()};
    }
    return measured->extent;
}

const TextLayout& Lettering::LayoutIn(Vec2 box) const
{
    // The whole setting is compared, so a new box or a switch of best fit needs no Forget. Text
    // and font are not part of it, which is why their setters must call Forget.
    if (const TextSetting setting = SettingFor(box); laidOutFor != setting) {
        layout = font ? TextLayout::Of(text, *font, setting) : TextLayout();
        laidOutFor = setting;
    }
    return layout;
}

void Lettering::PaintIn(Painter& painter, const Rect& box, Color color) const
{
    const std::vector<TextLayout::Letter>& letters = LayoutIn(box.Size()).letters;
    const auto paintAll = [&](Vec2 shift, float grow, float softness, auto colorOf) {
        for (const TextLayout::Letter& letter : letters) {
            // Without a font the layout has no letters, so the font is not dereferenced when it is
            // null.
            Interface::Glyphs().Hold(*font, *letter.glyph);
            const Rect& inEms = letter.glyph->box;
            // Glyph boxes and shifts are in ems, so the letter's size turns them into units of the
            // box. An edge at 0.1 em in a letter of size 40 lies 4 from the pen.
            const Vec2 corner = box.min + letter.pen + (inEms.min + shift) * letter.size;
            const Color own = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
            painter.AddGlyph(Rect::FromCorner(corner, inEms.Size() * letter.size), letter.glyph->region, colorOf(own),
                             grow, softness);
        }
    };
    // What lies under a letter fades faster than the letter, or it would show through and muddy it.
    const auto under = [](Color dress) {
        // Under a letter with an opacity of 0.5, an opaque outline is drawn at 0.25.
        return [dress](Color own) { return dress.WithAlpha(dress.a * own.a * own.a); };
    };

    // Layer by layer, so that no outline covers the letter before it.
    if (style && style->shadowColor.a > 0) {
        paintAll(style->shadow, style->outline, style->shadowSoftness, under(style->shadowColor));
    }
    if (style && style->outline > 0) {
        paintAll({}, style->outline, 0, under(style->outlineColor));
    }
    paintAll({}, 0, 0, std::identity());
}

TextSetting Lettering::SettingFor(Vec2 box) const
{
    // With best fit and no minSize, a size of 40 may shrink to 20. Without best fit both sizes are
    // equal, which rules out shrinking.
    TextSetting setting{.size = size,
                        .minSize = bestFit ? minSize.value_or(size / 2) : size,
                        .box = box,
                        .align = align.share,
                        .wrap = wrap};
    if (style) {
        setting.letterSpacing = style->letterSpacing;
        setting.lineHeight = style->lineHeight;
    }
    return setting;
}

void Lettering::Forget()
{
    laidOutFor.reset();
    measured.reset();
}

}  // namespace nightjar
