#include "engine/render/gl/texture_store.h"

#include <algorithm>

namespace nightjar {
namespace {

GLenum FormatOf(const Texture& texture)
{
    return texture.Settings().format == PixelFormat::Alpha ? GL_RED : GL_RGBA;
}

/// How many pictures a mipmapped texture has, itself included.
GLsizei LevelsOf(const TextureSettings& settings)
{
    GLsizei levels = 1;
    for (int side = std::max(settings.width, settings.height); side > 1; side /= 2) {
        ++levels;
    }
    return levels;
}

void Allocate(const Texture& texture)
{
    const TextureSettings& settings = texture.Settings();
    const bool alpha = settings.format == PixelFormat::Alpha;
    std::vector<std::uint8_t> clear;
    if (texture.Bytes().empty()) {
        clear.resize(static_cast<std::size_t>(settings.width) * settings.height * texture.BytesPerPixel());
    }
    const GLenum inside = alpha ? GL_R8 : GL_RGBA8;
    const std::uint8_t* pixels = clear.empty() ? texture.Bytes().data() : clear.data();
    if (settings.mipmaps) {
        // Room for every level at once, which the levels are then written into.
        glTexStorage2D(GL_TEXTURE_2D, LevelsOf(settings), inside, settings.width, settings.height);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, settings.width, settings.height, FormatOf(texture), GL_UNSIGNED_BYTE,
                        pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, inside, settings.width, settings.height, 0, FormatOf(texture), GL_UNSIGNED_BYTE,
                     pixels);
    }
    SetSampling(settings.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                settings.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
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
    Copy& copy = copies[texture.GetIdentity()];
    copy.settings = texture.Settings();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);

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
        rows = {0, texture.Height()};
    } else if (rows.first != rows.end) {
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
    std::erase_if(copies, [](const auto& entry) { return !entry.first.IsAlive(); });
}

}  // namespace nightjar
