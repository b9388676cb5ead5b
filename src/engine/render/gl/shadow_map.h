#pragma once

#include "engine/render/gl/painter.h"

namespace nightjar {

/// How far the sun gets, as a picture of depths taken from it.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return size; }
    /// Draws `casters`, whose viewpoint is the sun's.
    void Draw(Painter& painter, const DrawList& casters);
    /// Makes it the map that shaders read, and says how they are to.
    ShadowLookup Bind(int taps) const;

private:
    int size;
    GlTexture depths;
    GlFramebuffer framebuffer;
    Viewpoint sun;
};

}  // namespace nightjar
