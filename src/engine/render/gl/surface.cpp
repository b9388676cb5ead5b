/*
 * Binds, clears, copies and reads a region of a framebuffer, in the window or offscreen. A surface
 * only names the framebuffer and region, while an offscreen one owns its framebuffer and buffers
 * and may draw its colour into a texture that belongs to the caller.
 */
#include "engine/render/gl/surface.h"

namespace nightjar {

void Surface::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(left, 0, width, height);
}

void Surface::Clear(std::optional<Color> color, bool depth) const
{
    Bind();
    // Clearing ignores the viewport, so a picture that starts further right needs the scissor to
    // spare the bar on its left.
    SetEnabled(GL_SCISSOR_TEST, left > 0 && color);
    glScissor(left, 0, width, height);
    // Clearing obeys the write masks, which the last painted item may have left off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void Surface::CopyTo(const Surface& other) const
{
    // The scissor would cut the copy as well.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(left, 0, left + width, height, other.left, 0, other.left + width, height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Bitmap Surface::Read() const
{
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(left, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

OffscreenSurface::OffscreenSurface(int width, int height, int samples, GLuint texture) : width(width), height(height)
{
    const auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // A count of 1 may still give multisampled storage, which `glReadPixels` cannot read; 0
        // asks for plain storage.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (texture != 0) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    } else {
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

}  // namespace nightjar
