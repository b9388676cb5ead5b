/*
 * Turns marked-up text into letters placed in a box. Measure reads the markup once into pieces at
 * the full size; FittingScale tries scales by breaking those same pieces into lines again;
 * TextLayout::Of breaks them a last time at the chosen scale and only then multiplies the lengths
 * by it. Until then a smaller scale shows as a wider line, not as smaller letters.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/markup.h"

namespace nightjar {
namespace {

// Each step halves the range: from size 40 down to 20 the scale ends within 0.5 / 128 of the
// limit, about 0.16 units of size.
constexpr int kFittingSteps = 7;
constexpr float kTolerance = 0.01f;  // so that a box made to a text's measure holds it
constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】”’…,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";

/// A character measured at the full size.
struct Piece {
    MarkedCharacter marked;
    Font::Glyph* glyph = nullptr;  // none for a line's end
    float size = 0;
    float advance = 0;
    bool isBlank = false;
    bool mayBeginLine = false;
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float size = 0;  // of its largest character
};

struct Paragraphs {
    std::vector<Line> lines;
    Vec2 extent;
    // Set when a line had to end inside a word, which FittingScale counts as not fitting.
    bool brokeWord = false;
};

bool MayBreakBetween(char32_t before, char32_t after)
{
    if (before == ' ') {
        return true;
    }
    // Must come before the ideograph test below, which also accepts full-width punctuation and
    // would let a line begin with a comma.
    if (kNeverFirst.find(after) != std::u32string_view::npos || kNeverLast.find(before) != std::u32string_view::npos) {
        return false;
    }
    // A hyphen before a digit holds, so "-5" stays whole while "well-known" may break after its
    // hyphen.
    return IsIdeographic(before) || IsIdeographic(after) || (before == '-' && (after < '0' || after > '9'));
}

std::vector<Piece> Measure(std::string_view text, Font& font, const TextSetting& setting)
{
    std::vector<Piece> pieces;
    for (MarkedCharacter marked : ReadMarkup(text)) {
        if (marked.character == '\t') {
            marked.character = ' ';
        } else if (marked.character < ' ' && marked.character != '\n') {
            continue;
        }
        Piece piece{.marked = marked, .size = marked.size.value_or(setting.size), .isBlank = marked.character <= ' '};
        if (marked.character != '\n') {
            // The finished layout keeps this pointer, so the glyph must outlive it.
            piece.glyph = &font.GlyphFor(marked.character);
            piece.advance = (piece.glyph->advance + setting.letterSpacing) * piece.size;
        }
        if (piece.glyph && !pieces.empty() && pieces.back().glyph) {
            Piece& previous = pieces.back();
            // Kerning belongs to a pair, so it goes into the advance of the earlier piece once the
            // later one is known. No pair spans a line's end.
            previous.advance += font.Kerning(*previous.glyph, *piece.glyph) * previous.size;
            // A blank never begins a wrapped line; spaces stay at the end of the line before.
            piece.mayBeginLine = !piece.isBlank && MayBreakBetween(previous.marked.character, marked.character);
        }
        pieces.push_back(piece);
    }
    return pieces;
}

/// Where the line that begins at `begin` ends.
std::size_t FindLineEnd(std::span<const Piece> pieces, std::size_t begin, float width, bool& brokeWord)
{
    // Equal to `begin` as long as no place to break has been found.
    std::size_t lastBreak = begin;
    float pen = 0;
    for (std::size_t i = begin; i < pieces.size(); ++i) {
        if (!pieces[i].glyph) {
            // The line's end belongs to the line it closes, so an empty line still has a piece to
            // take its height from, and a final one adds no further line.
            return i + 1;
        }
        if (pieces[i].mayBeginLine) {
            lastBreak = i;
        }
        pen += pieces[i].advance;
        // Blanks may hang over the edge. Requiring `i > begin` leaves at least one piece on a line
        // however narrow the box, without which BreakLines would never finish.
        if (pen > width + kTolerance && !pieces[i].isBlank && i > begin) {
            brokeWord = brokeWord || lastBreak == begin;
            return lastBreak == begin ? i : lastBreak;
        }
    }
    return pieces.size();
}

/// A line that would leave a single ideograph alone on the next one, the last of its paragraph, gives it company:
/// a lone character there reads as a slip. `end` is where the line would end.
std::size_t SpareAnOrphan(std::span<const Piece> pieces, std::size_t begin, std::size_t end)
{
    if (end >= pieces.size() || !pieces[end - 1].glyph || end - 1 <= begin || !pieces[end - 1].mayBeginLine) {
        return end;
    }
    std::size_t letters = 0;
    for (std::size_t i = end; i < pieces.size() && pieces[i].glyph; ++i) {
        if (!pieces[i].isBlank && (++letters > 1 || !IsIdeographic(pieces[i].marked.character))) {
            return end;
        }
    }
    return letters == 1 ? end - 1 : end;
}

/// At the full size, for a text that will be drawn at `scale` of that.
Paragraphs BreakLines(std::span<const Piece> pieces, const TextSetting& setting, float scale)
{
    // Pieces stay at the full size, so the box grows instead: 300 wide at scale 0.5 holds 600. A
    // box without width sets no limit.
    const float width = setting.wrap && setting.box.x > 0 ? setting.box.x / scale : kInfinity;
    Paragraphs result;
    for (std::size_t begin = 0; begin < pieces.size(); begin = result.lines.back().end) {
        Line line{.begin = begin, .end = FindLineEnd(pieces, begin, width, result.brokeWord)};
        line.end = SpareAnOrphan(pieces, begin, line.end);
        float pen = 0;
        for (const Piece& piece : pieces.subspan(begin, line.end - begin)) {
            pen += piece.advance;
            // Width is taken only at visible pieces, so trailing spaces do not shift an aligned
            // line.
            line.width = piece.isBlank ? line.width : pen;
            line.size = std::max(line.size, piece.size);
        }
        result.extent = {std::max(result.extent.x, line.width), result.extent.y + line.size * setting.lineHeight};
        result.lines.push_back(line);
    }
    return result;
}

float FittingScale(std::span<const Piece> pieces, const TextSetting& setting)
{
    const auto fits = [&](float scale) {
        const Paragraphs trial = BreakLines(pieces, setting, scale);
        const Vec2 excess = trial.extent * scale - setting.box;
        return !trial.brokeWord && excess.x <= kTolerance && excess.y <= kTolerance;
    };
    if (setting.minSize >= setting.size || setting.minSize <= 0 || fits(1)) {
        return 1;
    }
    // `small` is returned even if no trial fits, so text too long at minSize runs over the box.
    float small = setting.minSize / setting.size;
    float large = 1;
    for (int step = 0; step < kFittingSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

}  // namespace

// Kana and full-width forms fall in these ranges too; Hangul syllables do not, so Korean breaks at
// its spaces.
bool IsIdeographic(char32_t character)
{
    return (character >= 0x2e80 && character <= 0x9fff) || (character >= 0xf900 && character <= 0xfaff) ||
           (character >= 0xff00 && character <= 0xffef);
}

TextLayout TextLayout::Of(std::string_view text, Font& font, const TextSetting& setting)
{
    const std::vector<Piece> pieces = Measure(text, font, setting);
    const float scale = FittingScale(pieces, setting);
    const Paragraphs paragraphs = BreakLines(pieces, setting, scale);

    const Vec2 extent = paragraphs.extent * scale;
    TextLayout layout{.area = Rect::FromCorner((setting.box - extent) * setting.align, extent),
                      .lineCount = static_cast<int>(paragraphs.lines.size()),
                      .size = setting.size * scale};
    float top = layout.area.max.y;
    // With size 40, line height 1.15 and capitals 0.7 high, the baseline lies 37 below the top of
    // a 46-high line, which leaves 9 above and below the capitals.
    for (const Line& line : paragraphs.lines) {
        // Capitals stand in the middle of their line, which is where a label looks centred.
        Vec2 pen((setting.box.x - line.width * scale) * setting.align.x,
                 top - line.size * scale * (setting.lineHeight + font.CapitalHeight()) / 2);
        for (const Piece& piece : std::span(pieces).subspan(line.begin, line.end - line.begin)) {
            // A blank yields no letter but still moves the pen.
            if (!piece.isBlank) {
                layout.letters.push_back({piece.glyph, pen, piece.size * scale, piece.marked.color});
            }
            pen.x += piece.advance * scale;
        }
        top -= line.size * scale * setting.lineHeight;
    }
    return layout;
}

}  // namespace nightjar
