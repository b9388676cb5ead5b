#include "engine/render/gl/texture_store.h"

namespace nightjar {
namespace {

GLenum FormatOf(const Texture& texture)
{
    return texture.Settings().format == PixelFormat::Alpha ? GL_RED : GL_RGBA;
}

void Allocate(const Texture& texture)
{
    const TextureSettings& settings = texture.Settings();
    const bool alpha = settings.format == PixelFormat::Alpha;
    std::vector<std::uint8_t> clear;
    if (texture.Bytes().empty()) {
        clear.resize(static_cast<std::size_t>(settings.width) * settings.height * texture.BytesPerPixel());
    }
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, settings.width, settings.height, 0, FormatOf(texture),
                 GL_UNSIGNED_BYTE, clear.empty() ? texture.Bytes().data() : clear.data());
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
    Copy& copy = copies[texture.GetIdentity()];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);

    Texture::Rows rows = texture.TakeChangedRows();
    const bool resized = std::exchange(copy.settings, texture.Settings()) != texture.Settings();
    if (!resized && rows.first == rows.end) {
        return copy.name;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (resized || texture.Bytes().empty()) {
        Allocate(texture);
        copy.mipmaps = {};
        rows = {0, texture.Height()};
    } else {
        const std::size_t start = static_cast<std::size_t>(rows.first) * texture.Width() * texture.BytesPerPixel();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), rows.end - rows.first, FormatOf(texture),
                        GL_UNSIGNED_BYTE, texture.Bytes().data() + start);
    }
    if (texture.Settings().mipmaps) {
        UpdateMipmaps(copy, texture, rows);
    }
    return copy.name;
}

void TextureStore::UpdateMipmaps(Copy& copy, const Texture& texture, Texture::Rows rows)
{
    const std::vector<Mipmaps::Band> bands = copy.mipmaps.Update(texture.Bytes(), texture.Width(), texture.Height(),
                                                                 texture.BytesPerPixel(), rows.first, rows.end);
    const GLenum format = FormatOf(texture);
    for (std::size_t index = 0; index < bands.size(); ++index) {
        const Mipmaps::Level& level = copy.mipmaps.Levels()[index];
        const auto [first, end] = bands[index];
        const GLint number = static_cast<GLint>(index) + 1;
        if (first == 0 && end == level.height) {
            glTexImage2D(GL_TEXTURE_2D, number, texture.Settings().format == PixelFormat::Alpha ? GL_R8 : GL_RGBA8,
                         level.width, level.height, 0, format, GL_UNSIGNED_BYTE, level.bytes.data());
        } else {
            const std::size_t start = static_cast<std::size_t>(first) * level.width * texture.BytesPerPixel();
            glTexSubImage2D(GL_TEXTURE_2D, number, 0, first, level.width, end - first, format, GL_UNSIGNED_BYTE,
                            level.bytes.data() + start);
        }
    }
}

void TextureStore::Sweep()
{
    std::erase_if(copies, [](const auto& entry) { return !entry.first.IsAlive(); });
}

}  // namespace nightjar
