#pragma once

#include "engine/content/type.h"
#include "engine/ui/outline.h"

#include <unordered_map>

namespace nightjar {

class FontFile;

/// A typeface: font files, of which the first that has a character draws it. Each is opened when it is first needed.
/// All lengths are ems.
class Font : public Asset {
public:
    struct Glyph {
        int face = 0;
        unsigned index = 0;
        float advance = 0;

        // Where `GlyphAtlas` keeps its picture.
        Rect box;
        Rect region;
        int atlasEdition = 0;
    };

    Font();
    ~Font() override;

    /// The reference stays good for as long as the font.
    Glyph& GlyphFor(char32_t character);
    bool Has(char32_t character) { return GlyphFor(character).index != 0; }
    float Kerning(const Glyph& first, const Glyph& second);
    Outline OutlineOf(const Glyph& glyph);
    /// An icon of an icon font, within the unit square. None if there is no such icon.
    std::optional<Outline> Icon(std::string_view iconName);

    float CapitalHeight() const { return capitalHeight; }

    static void Describe(Type<Font>& type);

private:
    enum class Script { Any, Alphabets };

    struct Face {
        static void Describe(Type<Face>& type);

        std::string file;
        Script script = Script::Any;  // what it is used for
        float weight = 0;             // thickens its strokes, to match a heavier face
        float scale = 1;
    };

    /// Null if it cannot be opened.
    const FontFile* FileOf(int face);
    Glyph Choose(char32_t character);

    List<Face> faces;
    float capitalHeight = 0.7f;
    std::map<int, std::unique_ptr<FontFile>> files;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace nightjar
