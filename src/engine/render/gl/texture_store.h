#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/mipmaps.h"
#include "engine/render/texture.h"

#include <map>

namespace nightjar {

/// Keeps the graphics card's copies of textures up to date.
class TextureStore {
public:
    /// Returns the copy's name.
    GLuint Bind(Texture& texture, int unit);
    /// Gives back the copies of the textures that are gone.
    void Sweep();
    int Count() const { return static_cast<int>(copies.size()); }

private:
    struct Copy {
        GlTexture name;
        std::optional<TextureSettings> settings;
        /// Made here rather than by the graphics card, which would make every level again for each changed row.
        Mipmaps mipmaps;
    };

    std::map<Identity, Copy> copies;
};

}  // namespace nightjar
