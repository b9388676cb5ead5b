#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"

#include <optional>

namespace nightjar {

/// A rectangle of a framebuffer that can be drawn on. It stands on the bottom edge.
struct Surface {
    /// Makes it the one that is drawn on.
    void Bind() const;
    void Clear(std::optional<Color> color, bool depth) const;
    /// Both are the same size. From a smoothed surface, both must start at the left edge and hold RGBA.
    void CopyTo(const Surface& other) const;
    Bitmap Read() const;

    GLuint framebuffer = 0;
    int left = 0;
    int width = 1;
    int height = 1;
};

/// A surface off screen, with depth and stencil. With several samples to a pixel it smooths edges.
class OffscreenSurface {
public:
    /// Draws into `texture`, if one is named, and otherwise into memory of its own.
    OffscreenSurface(int width, int height, int samples, GLuint texture = 0);

    Surface Get() const { return {framebuffer, 0, width, height}; }

private:
    int width;
    int height;
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depth;
};

}  // namespace nightjar
