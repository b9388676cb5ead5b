/*
 * Turns characters, icon names and glyphs into advances, kerning and outlines by trying a list of
 * font files in order. A glyph is chosen once per character and cached with the number of its
 * face, which later leads back to the right file for its kerning and outline. Files are cached by
 * face number as well.
 */
#include "engine/ui/font.h"

#include "engine/base/log.h"
#include "engine/ui/font_file.h"
#include "engine/ui/text_layout.h"

namespace nightjar {

NIGHTJAR_CLASS(Font);

void Font::Face::Describe(Type<Face>& type)
{
    type.Field("file", &Face::file).Required();
    type.Field("script", &Face::script);
    type.Field("weight", &Face::weight);
    type.Field("scale", &Face::scale);
    type.Shorthand("file");
    type.Rule([](const Face& face, Complaints& complaints) {
        if (!FontFile::Locate(face.file)) {
            complaints.push_back(fmt::format("the font file \"{}\" is in none of the font folders", face.file));
        }
    });
}

void Font::Describe(Type<Font>& type)
{
    type.Field("faces", &Font::faces).Required();
    type.Field("capitalHeight", &Font::capitalHeight);
}

Font::Font() = default;
Font::~Font() = default;

Font::Glyph& Font::GlyphFor(char32_t character)
{
    // An `unordered_map` leaves its elements in place when it grows, which is what keeps earlier
    // references good.
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) {
        entry->second = Choose(character);
    }
    return entry->second;
}

float Font::Kerning(const Glyph& first, const Glyph& second)
{
    // Glyph indices mean something only within their own file, so a pair from two faces gets no
    // kerning.
    const FontFile* file = first.face == second.face ? FileOf(first.face) : nullptr;
    return file ? file->Kerning(first.index, second.index) * faces[first.face].scale : 0;
}

Outline Font::OutlineOf(const Glyph& glyph)
{
    const FontFile* file = FileOf(glyph.face);
    if (!file) {
        return {};
    }
    Outline outline = file->OutlineOf(glyph.index, faces[glyph.face].weight);
    outline.Transform(Vec2(faces[glyph.face].scale), 0, {});
    return outline;
}

std::optional<Outline> Font::Icon(std::string_view iconName)
{
    for (int face = 0; face < faces.Count(); ++face) {
        const FontFile* file = FileOf(face);
        if (const std::optional<unsigned> glyph = file ? file->GlyphNamed(iconName) : std::nullopt) {
            return file->OutlineOf(*glyph);
        }
    }
    return std::nullopt;
}

const FontFile* Font::FileOf(int face)
{
    // The entry is made before the file is opened, so a failure stays cached as null: it is logged
    // once and not tried again.
    const auto [entry, isNew] = files.try_emplace(face);
    if (isNew && faces.HasIndex(face)) {
        entry->second = FontFile::Open(faces[face].file);
        if (!entry->second) {
            Log::Error("The font {} could not be opened", faces[face].file);
        }
    }
    return entry->second.get();
}

Font::Glyph Font::Choose(char32_t character)
{
    for (int index = 0; index < faces.Count(); ++index) {
        const Face& face = faces[index];
        // A face for alphabets is passed over for ideographs, and is not opened for their sake.
        const FontFile* file = face.script == Script::Alphabets && IsIdeographic(character) ? nullptr : FileOf(index);
        if (const unsigned glyph = file ? file->GlyphFor(character) : 0) {
            // Thickening widens the glyph, so the weight joins the advance before scaling: 0.5
            // with weight 0.02 and scale 1.5 gives 0.78.
            return {.face = index, .index = glyph, .advance = (file->Advance(glyph) + face.weight) * face.scale};
        }
    }
    const FontFile* first = FileOf(0);
    return {.advance = first ? first->Advance(0) : 0};
}

}  // namespace nightjar
