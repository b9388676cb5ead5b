#pragma once

#include "engine/ui/font_tables.h"
#include "engine/ui/outline.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace nightjar {

/// One open font file. Glyphs are its own indices, 0 being its sign for a character that it lacks; lengths are ems.
class FontFile {
public:
    /// Looks for a file of this name in and under the font folders.
    static std::optional<std::filesystem::path> Locate(std::string_view fileName);
    /// Null if it is not there or not a font.
    static std::unique_ptr<FontFile> Open(std::string_view fileName);

    struct Handles;
    explicit FontFile(std::unique_ptr<Handles> opened);
    ~FontFile();

    unsigned GlyphFor(char32_t character) const;
    /// The icon that an icon font shows in place of this word.
    std::optional<unsigned> GlyphNamed(std::string_view name) const;

    float Advance(unsigned glyph) const;
    float Kerning(unsigned first, unsigned second) const;
    /// `weight` thickens upright strokes by that much, and level ones, which have less room between them, by half.
    Outline OutlineOf(unsigned glyph, float weight = 0) const;

private:
    std::unique_ptr<Handles> handles;
    FontTables tables;
    float emsPerUnit;
};

}  // namespace nightjar
