/*
 * Finds font files by name, opens them with FreeType and reads glyph indices, advances and
 * outlines from them in font units, which are then turned into ems. Opening loads two layout
 * tables as raw bytes for `FontTables`, which answers for kerning and for icon names. An outline
 * is loaded into the face's single glyph slot, thickened there if asked, and then walked by
 * FreeType, whose callbacks hand each curve to a `Tracer` that collects straight edges.
 */
#include "engine/ui/font_file.h"

#include "engine/platform/folders.h"

#include <map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

namespace nightjar {

struct FontFile::Handles {
    Handles() = default;
    // A copy would release the same library a second time.
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    // This releases the face along with the library. After a failed start the library is null, and
    // FreeType merely returns an error.
    ~Handles() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;  // owns the face
    FT_Face face = nullptr;
};

namespace {

constexpr float kFlatness = 0.001f;  // ems by which an edge may miss its curve

using FileIndex = std::map<std::string, std::filesystem::path, std::less<>>;

FileIndex IndexFontFolders()
{
    namespace fs = std::filesystem;
    FileIndex index;
    for (const fs::path& folder : FontFolders()) {
        std::error_code error;
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        // A folder that is missing or fails midway ends only its own walk; what was indexed so far
        // stays.
        for (; !error && entry != fs::end(entry); entry.increment(error)) {
            // The first file found under a name wins, so earlier folders take precedence over
            // later ones.
            index.try_emplace(entry->path().filename().string(), entry->path());
        }
    }
    return index;
}

std::vector<std::uint8_t> LoadTable(FT_Face face, FT_ULong tag)
{
    FT_ULong length = 0;
    // With no buffer and a length of 0, FreeType only reports the table's size. A font without the
    // table yields no bytes, and so no kerning or ligatures.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) {
        return {};
    }
    std::vector<std::uint8_t> bytes(length);
    return FT_Load_Sfnt_Table(face, tag, 0, bytes.data(), &length) == 0 ? bytes : std::vector<std::uint8_t>();
}

/// Follows FreeType's walk along a glyph's curves with short straight edges.
struct Tracer {
    static Tracer& From(void* user) { return *static_cast<Tracer*>(user); }
    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }

    int MoveTo(Vec2 point)
    {
        // The callbacks return 0 because FreeType abandons the walk on anything else.
        pen = point;
        return 0;
    }

    int LineTo(Vec2 point)
    {
        outline.edges.push_back({pen, point});
        return MoveTo(point);
    }

    int CurveTo(Vec2 first, Vec2 second, Vec2 end)
    {
        const Vec2 start = pen;
        // The bend bounds how far the curve strays from its chords, and the error falls with the
        // square of the step count. A bend of 0.1 em gives sqrt(0.75 * 0.1 / 0.001) = 8.7, so 9
        // edges; a straight curve gives 0 and becomes the one edge below.
        const float bend = std::max(Length(start - 2.0f * first + second), Length(first - 2.0f * second + end));
        const int steps = CeilToInt(std::sqrt(0.75f * bend / kFlatness));
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float s = 1 - t;
            LineTo(s * s * s * start + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * end);
        }
        // The last edge goes to the given end rather than a computed one, so that rounding leaves
        // no gap before the next edge.
        return LineTo(end);
    }

    int CurveTo(Vec2 control, Vec2 end)
    {
        // A quadratic curve is exactly the cubic whose control points lie two thirds of the way
        // from each end to its single one.
        return CurveTo(Lerp(pen, control, 2.0f / 3), Lerp(end, control, 2.0f / 3), end);
    }

    float emsPerUnit;
    Vec2 pen;
    Outline outline;
};

constexpr FT_Outline_Funcs kTracing{
    .move_to = [](const FT_Vector* to, void* user) { return Tracer::From(user).MoveTo(Tracer::From(user).Point(to)); },
    .line_to = [](const FT_Vector* to, void* user) { return Tracer::From(user).LineTo(Tracer::From(user).Point(to)); },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            Tracer& tracer = Tracer::From(user);
            return tracer.CurveTo(tracer.Point(control), tracer.Point(to));
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            Tracer& tracer = Tracer::From(user);
            return tracer.CurveTo(tracer.Point(first), tracer.Point(second), tracer.Point(to));
        },
    .shift = 0,
    .delta = 0,
};

}  // namespace

std::optional<std::filesystem::path> FontFile::Locate(std::string_view fileName)
{
    // The folders are walked once, on the first call, so a font added while the program runs is
    // not found.
    static const FileIndex index = IndexFontFolders();
    const auto found = index.find(fileName);
    return found == index.end() ? std::nullopt : std::optional(found->second);
}

std::unique_ptr<FontFile> FontFile::Open(std::string_view fileName)
{
    const std::optional<std::filesystem::path> path = Locate(fileName);
    auto handles = std::make_unique<Handles>();
    // The order matters: the path is tested before it is used, and the library must exist before
    // the face. Fonts that hold only bitmaps are refused, as they have no outlines to trace. Each
    // failure frees what was opened, through `handles`.
    if (!path || FT_Init_FreeType(&handles->library) != 0 ||
        FT_New_Face(handles->library, path->string().c_str(), 0, &handles->face) != 0 ||
        !FT_IS_SCALABLE(handles->face)) {
        return nullptr;
    }
    return std::make_unique<FontFile>(std::move(handles));
}

// The tables are read through `handles`, which therefore has to stay declared before them in the
// class.
FontFile::FontFile(std::unique_ptr<Handles> opened)
    : handles(std::move(opened)),
      tables(LoadTable(handles->face, TTAG_GPOS), LoadTable(handles->face, TTAG_GSUB)),
      emsPerUnit(1.0f / handles->face->units_per_EM)
{}

FontFile::~FontFile() = default;

unsigned FontFile::GlyphFor(char32_t character) const
{
    return FT_Get_Char_Index(handles->face, character);
}

std::optional<unsigned> FontFile::GlyphNamed(std::string_view name) const
{
    std::vector<unsigned> run;
    for (const char letter : name) {
        // Each byte counts as one character, with no UTF-8 decoding. The cast keeps bytes above
        // 127 from turning into huge code points where `char` is signed.
        run.push_back(GlyphFor(static_cast<unsigned char>(letter)));
    }
    return tables.Ligature(run);
}

float FontFile::Advance(unsigned glyph) const
{
    FT_Fixed advance = 0;
    // Unscaled loading gives the advance in whole font units, not in FreeType's 16.16 fixed point.
    FT_Get_Advance(handles->face, glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) * emsPerUnit;
}

float FontFile::Kerning(unsigned first, unsigned second) const
{
    return static_cast<float>(tables.Kerning(first, second)) * emsPerUnit;
}

Outline FontFile::OutlineOf(unsigned glyph, float weight) const
{
    if (FT_Load_Glyph(handles->face, glyph, FT_LOAD_NO_SCALE) != 0) {
        return {};
    }
    // This outline belongs to the face and is overwritten by the next load, so changing it here
    // does not affect later calls.
    FT_Outline& curves = handles->face->glyph->outline;
    // The weight goes from ems to font units: 0.04 at 1000 units per em is 40. A weight that
    // rounds to 0 or is negative changes nothing.
    if (const FT_Pos strength = RoundToInt(weight / emsPerUnit); strength > 0) {
        FT_Outline_EmboldenXY(&curves, strength, strength / 2);
        // Emboldening grows the glyph upwards from its lower edge. A strength of 40 adds 20 in
        // height, and moving down by 10 shares that between top and bottom.
        FT_Outline_Translate(&curves, 0, -strength / 4);
    }
    Tracer tracer{.emsPerUnit = emsPerUnit};
    FT_Outline_Decompose(&curves, &kTracing, &tracer);
    return std::move(tracer.outline);
}

}  // namespace nightjar
