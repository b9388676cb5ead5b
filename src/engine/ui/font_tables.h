#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace nightjar {

/// Reads what FreeType leaves alone in an OpenType font: the kerning of pairs, and the ligatures by which an icon
/// font names its icons. Glyphs are the font's indices. Damaged tables give wrong answers, but nothing worse.
class FontTables {
public:
    FontTables() = default;
    /// From the bytes of the "GPOS" and "GSUB" tables.
    FontTables(std::vector<std::uint8_t> positioning, std::vector<std::uint8_t> substitution);

    /// How much further than its advance the pen moves after `first`, in the font's units.
    int Kerning(unsigned first, unsigned second) const;
    /// The one glyph that stands for this whole run.
    std::optional<unsigned> Ligature(std::span<const unsigned> run) const;

private:
    std::vector<std::uint8_t> positioning;
    std::vector<std::uint8_t> substitution;
    std::vector<std::size_t> pairTables;
    std::vector<std::size_t> ligatureTables;
};

}  // namespace nightjar
