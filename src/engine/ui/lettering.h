#pragma once

#include "engine/ui/placing.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_style.h"

namespace nightjar {

class Painter;

/// What text on a canvas and text in the world have in common: the words, which may hold the tags of `ReadMarkup`,
/// and how they are set. It is laid out when that is first needed after a change.
class Lettering {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);

    Ref<Font> GetFont() const { return font; }
    void SetFont(Ref<Font> newFont);
    /// None is plain letters.
    Ref<TextStyle> GetStyle() const { return style; }
    void SetStyle(Ref<TextStyle> newStyle);

    float FontSize() const { return size; }
    void SetFontSize(float newSize);
    /// While on, a text that is too large for its box shrinks, though not below `minSize`.
    void SetBestFit(bool on) { bestFit = on; }

    /// What it takes up at its full size, wrapped to `width` if it wraps.
    Vec2 Measure(float width) const;

protected:
    virtual ~Lettering() = default;

    template <class Owner>
    static void DescribeLettering(Type<Owner>& type)
    {
        type.Field("text", &Lettering::text);
        type.Field("font", &Lettering::font).Required();
        type.Field("style", &Lettering::style);
        type.Field("size", &Lettering::size);
        type.Field("bestFit", &Lettering::bestFit);
        type.Field("minSize", &Lettering::minSize);
        type.Field("align", &Lettering::align);
        type.Field("wrap", &Lettering::wrap);
    }

    const TextLayout& LayoutIn(Vec2 box) const;
    /// A tag's colour replaces `color`, but keeps its opacity.
    void PaintIn(Painter& painter, const Rect& box, Color color) const;

private:
    struct Measured {
        float width = 0;
        Vec2 extent;
    };

    TextSetting SettingFor(Vec2 box) const;
    void Forget();

    std::string text;
    Ref<Font> font;
    Ref<TextStyle> style;
    float size = 40;
    bool bestFit = false;
    std::optional<float> minSize;  // half the size unless given
    Spot align;
    bool wrap = true;

    mutable TextLayout layout;
    mutable std::optional<TextSetting> laidOutFor;
    mutable std::optional<Measured> measured;
};

}  // namespace nightjar
