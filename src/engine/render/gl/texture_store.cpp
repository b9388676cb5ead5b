/*
 * Keeps one GL texture for each texture identity and brings it up to date at the moment it is
 * bound. `Bind` compares the settings it remembers with the present ones: where they differ it
 * starts a new copy, and otherwise it sends just the changed rows and the blocks written on their
 * own. The smaller levels come from the copy's own `Mipmaps`, which passes finished blocks to an
 * upload callback. `Sweep` removes the entries whose textures have gone. The uploads go to
 * whatever is bound to `GL_TEXTURE_2D`, so binding comes first.
 */
#include "engine/render/gl/texture_store.h"

#include <algorithm>

namespace nightjar {
namespace {

// One byte per pixel travels in the red channel; the swizzle set in `Allocate` makes it read as
// alpha.
GLenum FormatOf(const Texture& texture)
{
    return texture.Settings().format == PixelFormat::Alpha ? GL_RED : GL_RGBA;
}

/// How many pictures a mipmapped texture has, itself included.
GLsizei LevelsOf(const TextureSettings& settings)
{
    // The longer side decides, rounding down: 5 by 3 goes 5, 2, 1, which is three levels.
    GLsizei levels = 1;
    for (int side = std::max(settings.width, settings.height); side > 1; side /= 2) {
        ++levels;
    }
    return levels;
}

// Works on the bound texture, and needs an unpack alignment of 1, since rows of single bytes may
// have any length.
void Allocate(const Texture& texture)
{
    const TextureSettings& settings = texture.Settings();
    const bool alpha = settings.format == PixelFormat::Alpha;
    const GLenum inside = alpha ? GL_R8 : GL_RGBA8;
    const bool clear = texture.Bytes().empty();
    if (settings.mipmaps) {
        // Room for every level at once, which the levels are then written into.
        glTexStorage2D(GL_TEXTURE_2D, LevelsOf(settings), inside, settings.width, settings.height);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, inside, settings.width, settings.height, 0, FormatOf(texture), GL_UNSIGNED_BYTE,
                     nullptr);
    }
    // Storage without data has undefined contents, so a texture that holds no bytes is filled with
    // zeros.
    if (!clear) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, settings.width, settings.height, FormatOf(texture), GL_UNSIGNED_BYTE,
                        texture.Bytes().data());
    } else {
        // A few rows at a time, from a small buffer rather than one of the whole size, which would go on taking room
        // after it is let go.
        constexpr std::size_t kClearBytes = 64 * 1024;
        // With rows of 4096 bytes, 16 go at a time; a texture 20 rows high then takes one upload
        // of 16 and one of 4. A row longer than the buffer size still goes singly.
        const std::size_t row = static_cast<std::size_t>(settings.width) * texture.BytesPerPixel();
        const int rows = static_cast<int>(std::max<std::size_t>(1, kClearBytes / row));
        const std::vector<std::uint8_t> zeros(row * std::min(rows, settings.height));
        for (int first = 0; first < settings.height; first += rows) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, settings.width, std::min(rows, settings.height - first),
                            FormatOf(texture), GL_UNSIGNED_BYTE, zeros.data());
        }
    }
    // A mipmap filter on a texture with a single level would leave it incomplete, and it would not
    // sample properly.
    SetSampling(settings.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                settings.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Shaders thus read an alpha texture as white, with the stored byte as its alpha.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alpha ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alpha ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alpha ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha ? GL_RED : GL_ALPHA);
}

}  // namespace

GLuint TextureStore::Bind(Texture& texture, int unit)
{
    const auto found = copies.find(texture.GetIdentity());
    const bool resized = found == copies.end() || found->second.settings != texture.Settings();
    if (found != copies.end() && resized) {
        copies.erase(found);  // as the room for a mipmapped one cannot be changed
    }
    // Makes a fresh entry if there was none or it has just been erased.
    Copy& copy = copies[texture.GetIdentity()];
    copy.settings = texture.Settings();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);

    // Both lists are taken before the early return below, which needs them to tell that nothing
    // has changed. Equal ends mean no rows.
    Texture::Rows rows = texture.TakeChangedRows();
    const std::vector<Texture::Written> written = texture.TakeWritten();
    if (!resized && rows.first == rows.end && written.empty()) {
        return copy.name;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = FormatOf(texture);
    if (resized || (rows.first != rows.end && texture.Bytes().empty())) {
        Allocate(texture);
        copy.mipmaps = {};
        // New storage has nothing in its smaller levels, so every row counts as changed for them.
        rows = {0, texture.Height()};
    } else if (rows.first != rows.end) {
        // Rows 10 to 14 of a texture 256 wide with 4 bytes per pixel start at byte 10240, and four
        // rows are sent. The cast comes first so that the product is not worked out in `int`.
        const std::size_t start = static_cast<std::size_t>(rows.first) * texture.Width() * texture.BytesPerPixel();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), rows.end - rows.first, format,
                        GL_UNSIGNED_BYTE, texture.Bytes().data() + start);
    }
    const auto upload = [format](const Mipmaps::Block& block) {
        glTexSubImage2D(GL_TEXTURE_2D, block.level, block.x, block.y, block.width, block.height, format,
                        GL_UNSIGNED_BYTE, block.bytes.data());
    };
    const bool mipmaps = texture.Settings().mipmaps;
    if (mipmaps && rows.first != rows.end) {
        copy.mipmaps.Update(texture.Bytes(), texture.Width(), texture.Height(), texture.BytesPerPixel(), rows.first,
                            rows.end, upload);
    }
    // The blocks go last, since clearing or sending rows after them would overwrite them.
    for (const Texture::Written& block : written) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, format, GL_UNSIGNED_BYTE,
                        block.bytes.data());
        if (mipmaps) {
            copy.mipmaps.Add(block.bytes, block.x, block.y, block.width, block.height, texture.Width(),
                             texture.Height(), texture.BytesPerPixel(), upload);
        }
    }
    return copy.name;
}

void TextureStore::Sweep()
{
    // The key does not keep its texture alive, so it can still be asked after the texture has
    // gone.
    std::erase_if(copies, [](const auto& entry) { return !entry.first.IsAlive(); });
}

}  // namespace nightjar
