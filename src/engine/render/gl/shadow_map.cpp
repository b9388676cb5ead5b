/*
 * Keeps a square picture of depths seen from the sun, and tells shaders how to compare against it.
 * `Draw` fills it through the painter and remembers the sun's viewpoint, from which `Bind` derives
 * the lookup, so a map has to be drawn before it is bound.
 */
#include "engine/render/gl/shadow_map.h"

namespace nightjar {

ShadowMap::ShadowMap(int size) : size(size)
{
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depths);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Sampling then returns the outcome of a depth comparison instead of the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

void ShadowMap::Draw(Painter& painter, const DrawList& casters)
{
    constexpr int kMargin = 2;  // texels that stay clear, so that all beyond the map reads as sunlit
    sun = casters.GetViewpoint();
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    const Surface surface{framebuffer, 0, size, size};
    surface.Clear(std::nullopt, true);

    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the casters' depths away from the sun, so that lit surfaces do not shadow themselves.
    glPolygonOffset(2.0f, 4.0f);
    painter.Paint(casters, {}, surface);
    glDisable(GL_POLYGON_OFFSET_FILL);

    glEnable(GL_SCISSOR_TEST);
    for (const int edge : {0, size - kMargin}) {
        glScissor(edge, 0, kMargin, size);
        glClear(GL_DEPTH_BUFFER_BIT);
        glScissor(0, edge, size, kMargin);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

ShadowLookup ShadowMap::Bind(int taps) const
{
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depths);
    const float texel = 1.0f / static_cast<float>(size);
    // The smaller scale belongs to the wider side. A scale of 0.1 spans 20 metres; at 1000 texels
    // each is 0.02 metres, and four taps give an offset of 0.024.
    const float metresAcross = 2 / std::min(sun.projection[0][0], sun.projection[1][1]);
    return {.taps = taps,
            .worldToMap = ComposeMatrix(Vec3(0.5f), Quat(), Vec3(0.5f)) * sun.worldToClip,
            .texel = texel,
            .offset = metresAcross * texel * (taps > 4 ? 1.8f : 1.2f)};
}

}  // namespace nightjar
