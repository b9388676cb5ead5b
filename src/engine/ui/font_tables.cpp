/*
 * Looks up pair kerning and ligatures directly in the bytes of the OpenType tables. The
 * constructor walks each table's lookup list once and keeps the start of each subtable of the
 * wanted kind. A query then goes through those starts in the font's order, first asking a
 * subtable's coverage whether it deals with the first glyph, and takes the first answer. Starts
 * are offsets rather than pointers, and `Words` joins them to the bytes for each query, with the
 * bounds check that the rest of the code relies on.
 */
#include "engine/ui/font_tables.h"

#include <bit>

namespace nightjar {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kPositioningExtension = 9;
constexpr unsigned kLigatureLookup = 4;
constexpr unsigned kSubstitutionExtension = 7;
constexpr unsigned kAdvanceBit = 4;  // in a value record's format

/// A structure within a table, read as big-endian 16-bit words. Whatever lies outside the table reads as 0.
struct Words {
    unsigned operator[](std::size_t index) const
    {
        const std::size_t at = start + index * 2;
        // Both bytes must lie inside. The high byte comes first: 0x01 and 0x2C read as 300.
        return at + 1 < bytes.size() ? unsigned{bytes[at]} << 8U | bytes[at + 1] : 0;
    }

    /// The structure that the offset in this word points at.
    Words Follow(std::size_t index) const { return {bytes, start + (*this)[index]}; }

    std::span<const std::uint8_t> bytes;
    std::size_t start = 0;
};

std::vector<std::size_t> FindSubtables(Words table, unsigned wantedType, unsigned extensionType)
{
    std::vector<std::size_t> found;
    // The fifth word of the header leads to the lookup list. Scripts and features are not
    // consulted, so a lookup counts whichever of them it belongs to.
    const Words lookups = table.Follow(4);
    for (unsigned i = 0; i < lookups[0]; ++i) {
        const Words lookup = lookups.Follow(1 + i);
        // A lookup holds its type, its flags, its subtable count and then the offsets of the
        // subtables.
        for (unsigned k = 0; k < lookup[2]; ++k) {
            const Words subtable = lookup.Follow(3 + k);
            if (lookup[0] == wantedType) {
                found.push_back(subtable.start);
            } else if (lookup[0] == extensionType && subtable[1] == wantedType) {
                // An extension only wraps a subtable that lies too far off for 16 bits. Its 32-bit
                // offset counts from the extension itself: words 1 and 16 make 65552.
                found.push_back(subtable.start + (subtable[2] << 16U | subtable[3]));
            }
        }
    }
    return found;
}

/// The word at which the record (first, last, value) that holds `glyph` begins.
std::optional<unsigned> FindRange(Words ranges, unsigned glyph)
{
    for (unsigned record = 2; record < 2 + ranges[1] * 3; record += 3) {
        if (glyph >= ranges[record] && glyph <= ranges[record + 1]) {
            return record;
        }
    }
    return std::nullopt;
}

// The glyph's position among those covered, which serves as an index into the subtable's own
// arrays. In a range of glyphs 40 to 49 whose value is 12, glyph 43 has index 12 + 43 - 40 = 15.
std::optional<unsigned> CoverageIndex(Words coverage, unsigned glyph)
{
    if (coverage[0] == 1) {
        for (unsigned i = 0; i < coverage[1]; ++i) {
            if (coverage[2 + i] == glyph) {
                return i;
            }
        }
    } else if (const std::optional<unsigned> range = FindRange(coverage, glyph)) {
        return coverage[*range + 2] + glyph - coverage[*range];
    }
    return std::nullopt;
}

unsigned GlyphClass(Words classes, unsigned glyph)
{
    if (classes[0] == 1) {
        // This format lists classes for consecutive glyphs: if they start at 30, glyph 33 is at
        // word 6. Glyphs outside the list are class 0, as are those in no range below.
        return glyph >= classes[1] && glyph - classes[1] < classes[2] ? classes[3 + glyph - classes[1]] : 0;
    }
    const std::optional<unsigned> range = FindRange(classes, glyph);
    return range ? classes[*range + 2] : 0;
}

std::optional<int> PairAdvance(Words pairs, unsigned first, unsigned second)
{
    const std::optional<unsigned> covered = CoverageIndex(pairs.Follow(1), first);
    // Having no answer differs from an advance of 0: it lets `Kerning` go on to the next subtable.
    if (!covered || (pairs[2] & kAdvanceBit) == 0) {
        return std::nullopt;
    }
    // Each bit set in a format adds one word to the record, in bit order. Formats 5 and 0 make
    // records of two words, with one word ahead of the advance.
    const auto valueWords = static_cast<unsigned>(std::popcount(pairs[2]) + std::popcount(pairs[3]));
    const auto advanceWord = static_cast<unsigned>(std::popcount(pairs[2] & (kAdvanceBit - 1)));
    if (pairs[0] == 2) {
        // The cells form a grid with a row per class of the first glyph. With 10 second classes
        // and one word per cell, classes 2 and 3 give cell 23, at word 31.
        const unsigned cell = GlyphClass(pairs.Follow(4), first) * pairs[7] + GlyphClass(pairs.Follow(5), second);
        // The cast restores the sign: 65486 becomes -50.
        return static_cast<std::int16_t>(pairs[8 + cell * valueWords + advanceWord]);
    }
    // The other format has a list of partners for each covered glyph, each partner followed by its
    // values.
    const Words partners = pairs.Follow(5 + *covered);
    for (unsigned i = 0; i < partners[0]; ++i) {
        const unsigned record = 1 + i * (1 + valueWords);
        if (partners[record] == second) {
            return static_cast<std::int16_t>(partners[record + 1 + advanceWord]);
        }
    }
    return std::nullopt;
}

bool Spells(Words ligature, std::span<const unsigned> run)
{
    // Word 1 counts the glyphs including the first, which is not stored because coverage has
    // already matched it. So `run[1]` is compared with word 2.
    for (std::size_t i = 1; i < run.size(); ++i) {
        if (ligature[1 + i] != run[i]) {
            return false;
        }
    }
    // Without this check, a short run would match a longer ligature that begins with it.
    return ligature[1] == run.size();
}

}  // namespace

FontTables::FontTables(std::vector<std::uint8_t> positioningBytes, std::vector<std::uint8_t> substitutionBytes)
    : positioning(std::move(positioningBytes)),
      substitution(std::move(substitutionBytes)),
      pairTables(FindSubtables({positioning}, kPairLookup, kPositioningExtension)),
      ligatureTables(FindSubtables({substitution}, kLigatureLookup, kSubstitutionExtension))
{}

int FontTables::Kerning(unsigned first, unsigned second) const
{
    for (const std::size_t start : pairTables) {
        if (const std::optional<int> advance = PairAdvance({positioning, start}, first, second)) {
            return *advance;
        }
    }
    return 0;
}

std::optional<unsigned> FontTables::Ligature(std::span<const unsigned> run) const
{
    for (const std::size_t start : ligatureTables) {
        const Words table{substitution, start};
        // An empty run has no first glyph to look up, so it matches nothing.
        const std::optional<unsigned> covered = run.empty() ? std::nullopt : CoverageIndex(table.Follow(1), run[0]);
        if (!covered) {
            continue;
        }
        const Words candidates = table.Follow(3 + *covered);
        for (unsigned i = 0; i < candidates[0]; ++i) {
            if (const Words ligature = candidates.Follow(1 + i); Spells(ligature, run)) {
                return ligature[0];
            }
        }
    }
    return std::nullopt;
}

}  // namespace nightjar
