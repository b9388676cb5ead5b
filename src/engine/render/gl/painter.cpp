/*
 * Draws the items of a list in their order, each with one indexed draw call. `Paint` first fills a
 * uniform block with what is the same for the whole picture and uploads the geometry that belongs
 * to no mesh. Each item then gets its program, its properties and its own blend, cull, depth,
 * stencil and scissor state, so that it does not inherit these from the item before it. Meshes and
 * textures stay in stores between frames, and `EndFrame` sweeps them.
 */
#include "engine/render/gl/painter.h"

#include "engine/scene/time.h"

#include <glm/gtc/type_ptr.hpp>

namespace nightjar {
namespace {

using Item = DrawList::Item;
using Pass = DrawList::Pass;

/// Marks the pixels that a silhouette has covered, so that a body's parts do not darken one another. Masks count in
/// the other bits.
constexpr GLuint kSilhouetteBit = 0x80;
// Seven bits, so masks can nest up to 127 deep.
constexpr GLuint kMaskBits = 0x7f;

/// The block `Picture` of content/shaders/common.glsl.
struct PictureBlock {
    // The struct is copied byte for byte into the uniform buffer, so a change in the order or size
    // of its members has to be made in the shader's block too.
    Mat4 worldToClip;
    Mat4 worldToShadow;
    Vec4 eye;
    Vec4 toSun;
    Color sunColor;
    Color ambientSky;
    Color ambientEquator;
    Color ambientGround;
    Color fogColor;
    Vec4 fogPlane;
    Vec4 occlusionMap;
    // This pair and the six floats after it fill 32 bytes, two whole rows of 16.
    Vec2 pixelSize;
    float pixelsPerMetre;
    float time;
    float shadowTexel;
    float shadowOffset;
    float vignette;
    float left;
};

Texture* MainTextureOf(const Item& item)
{
    // The item's own texture wins over the material's. Null selects the untextured variant of the
    // program.
    return item.texture ? item.texture : item.material->GetTexture().Get();
}

const Shader& ShaderOf(const Item& item)
{
    const Shader& shader = *item.material->GetShader();
    if (item.pass == Pass::Surface) {
        return shader;
    }
    // An item in one of these passes must have a shader that offers a counterpart for it.
    return item.pass == Pass::Outline ? *shader.Outline() : *shader.Silhouette();
}

void SetBlend(Blend blend)
{
    SetEnabled(GL_BLEND, blend != Blend::Opaque);
    if (blend == Blend::Alpha) {
        // Alpha has factors of its own so that coverage adds up: 0.5 drawn over an empty picture
        // leaves 0.5, where `GL_SRC_ALPHA` would leave 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else if (blend == Blend::Additive) {
        // The factors for alpha keep what the target holds, here and in the multiply case.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else if (blend == Blend::Multiply) {
        glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    }
}

// Masks nest by counting. A push at level 2 raises the pixels that hold 2 to 3, items at level 3
// then draw only there, and a pop at level 3 lowers them to 2 again. While a mask is shaped,
// colour writes are off, and each later item sets them anew.
void SetStencil(const Item& item)
{
    const Masking& masking = item.masking;
    const bool shapesMask = masking.step != Masking::Step::Test;
    glColorMask(!shapesMask, !shapesMask, !shapesMask, !shapesMask);
    SetEnabled(GL_STENCIL_TEST, item.pass == Pass::Silhouette || shapesMask || masking.level > 0);
    if (item.pass == Pass::Silhouette) {
        glStencilMask(kSilhouetteBit);
        // Passes only where the bit is not yet set, and then sets it. The write mask above keeps
        // the mask count in the other bits as it was.
        glStencilFunc(GL_NOTEQUAL, kSilhouetteBit, kSilhouetteBit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        const GLenum change = masking.step == Masking::Step::Push ? GL_INCR : GL_DECR;
        glStencilMask(kMaskBits);
        glStencilFunc(GL_EQUAL, masking.level, kMaskBits);
        glStencilOp(GL_KEEP, GL_KEEP, shapesMask ? change : GL_KEEP);
    }
}

void SetScissor(const std::optional<Rect>& scissor, const Surface& surface)
{
    SetEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor) {
        const Rect inside = scissor->Intersection({{}, Vec2(surface.width, surface.height)});
        const int left = RoundToInt(inside.min.x);
        const int bottom = RoundToInt(inside.min.y);
        // The size comes from the rounded edges, so that neighbours meet. A span from 10.4 to 20.6
        // covers pixels 10 up to 21, and one that starts at 20.6 goes on from 21; a rounded width
        // of 10 would leave a gap.
        glScissor(surface.left + left, bottom, RoundToInt(inside.max.x) - left, RoundToInt(inside.max.y) - bottom);
    }
}

void SetState(const Item& item, const Surface& surface)
{
    const Material& material = *item.material;
    const bool silhouette = item.pass == Pass::Silhouette;
    SetBlend(silhouette ? Blend::Alpha : material.blend);

    // An outline shows only the faces turned away, so that the body in front covers all but its
    // rim.
    const Cull cull = item.pass == Pass::Outline ? Cull::Front : material.cull;
    SetEnabled(GL_CULL_FACE, cull != Cull::None);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
    // A mirroring matrix turns the winding of every triangle round, so the front face has to
    // change with it.
    glFrontFace(Mirrors(item.matrix) ? GL_CCW : GL_CW);

    SetEnabled(GL_DEPTH_TEST, material.depthTest);
    // A silhouette shows only where something nearer already hides it. For the rest, equal depth
    // passes, so that a surface can be drawn over itself.
    glDepthFunc(silhouette ? GL_GREATER : GL_LEQUAL);
    glDepthMask(material.depthWrite && !silhouette);
    SetStencil(item);
    SetScissor(item.masking.scissor, surface);
}

}  // namespace

Painter::Painter()
{
    white.Write(0, 0, 1, 1, std::array{PackedColor()});
}

// A texture that draws its own picture changes the bound framebuffer and other state, so this
// cannot wait until the list is being painted.
void Painter::PrepareTextures(const DrawList& list)
{
    for (const Item& item : list.Items()) {
        if (Texture* texture = MainTextureOf(item)) {
            Guarded(texture, "drawing", [texture] { texture->PrepareToDraw(); });
        }
    }
}

void Painter::Paint(const DrawList& list, const Lighting& lighting, const Surface& surface)
{
    if (list.Items().empty()) {
        return;
    }
    surface.Bind();
    SetPicture(list.GetViewpoint(), lighting, surface);
    // The unit is shared by all programs, so it gets a texture even when there is no occlusion;
    // otherwise it would keep the one from an earlier list.
    textures.Bind(lighting.occlusion ? *lighting.occlusion : clear, kOcclusionUnit);
    // Items without a mesh draw their ranges from this one upload. It switches the hull attribute
    // off, so the hull has to follow it.
    loose.Upload(list.Loose(), GL_STREAM_DRAW);
    if (!list.LooseHull().empty()) {
        loose.UploadHull(list.LooseHull(), GL_STREAM_DRAW);
    }
    for (const Item& item : list.Items()) {
        PaintItem(item, lighting.shadow.taps, surface);
    }
}

void Painter::SetPicture(const Viewpoint& viewpoint, const Lighting& lighting, const Surface& surface)
{
    constexpr double kTimeWrap = 3600;  // seconds; a float cannot count frames for much longer
    const RenderSettings& settings = lighting.settings;
    const Vec3 forward = viewpoint.Forward();
    // Keeps the division below from meeting zero when the fog ends where it starts.
    const float fogDepth = std::max(settings.fogEnd - settings.fogStart, kTinyLength);
    // Maps the area to 0 to 1. With a minimum of 10 and a size of 40, x = 30 gives 30/40 - 10/40 =
    // 0.5.
    const Vec2 occlusionScale = 1.0f / lighting.occlusionArea.Size();
    // The eye's w is 1 for a position and 0 for a direction, which an orthographic view has the
    // same everywhere. The fog plane gives 0 at the fog's start and 1 at its end: from 10 to 30, a
    // point 20 ahead gives (20 - 10) / 20 = 0.5.
    const PictureBlock block{
        .worldToClip = viewpoint.worldToClip,
        .worldToShadow = lighting.shadow.worldToMap,
        .eye = viewpoint.IsOrthographic() ? Vec4(-forward, 0) : Vec4(viewpoint.position, 1),
        .toSun = Vec4(lighting.toSun, 0),
        .sunColor = lighting.sunColor,
        .ambientSky = settings.ambientSky,
        .ambientEquator = settings.ambientEquator,
        .ambientGround = settings.ambientGround,
        .fogColor = settings.fogColor.WithAlpha(settings.fog ? Clamp01(settings.fogDensity) : 0),
        .fogPlane = Vec4(forward, -Dot(forward, viewpoint.position) - settings.fogStart) / fogDepth,
        .occlusionMap = Vec4(occlusionScale, -lighting.occlusionArea.min * occlusionScale),
        .pixelSize = viewpoint.pixelSize,
        .pixelsPerMetre = viewpoint.projection[1][1] * viewpoint.pixelSize.y * 0.5f,
        .time = static_cast<float>(std::fmod(Time::RealNow(), kTimeWrap)),
        .shadowTexel = lighting.shadow.texel,
        .shadowOffset = lighting.shadow.offset,
        .vignette = settings.vignette,
        .left = static_cast<float>(surface.left),
    };
    // This also binds the buffer to the general target that `glBufferData` writes to. Fresh
    // storage for each list leaves earlier draws with their own values.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, picture);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(block), &block, GL_STREAM_DRAW);
}

void Painter::PaintItem(const Item& item, int shadowTaps, const Surface& surface)
{
    const Shader& shader = ShaderOf(item);
    const ShaderVariant variant{.shadowTaps = shadowTaps,
                                .textured = MainTextureOf(item) != nullptr,
                                .mask = item.masking.step != Masking::Step::Test};
    const GlProgram& program = programs.Get(shader, item.material->Keywords(), variant);
    // The fault was logged when the program was built; the item is skipped and not counted.
    if (!program.usable) {
        return;
    }
    glUseProgram(program.name);
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(item.matrix));
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(NormalMatrix(item.matrix)));
    SetProperties(program, shader, item);
    SetState(item, surface);
    if (item.mesh) {
        meshes.Bind(*item.mesh, item.pass == Pass::Outline);
    } else {
        loose.Bind();
    }
    glDrawElements(GL_TRIANGLES, item.range.indexCount, GL_UNSIGNED_INT,
                   BufferOffset(item.range.firstIndex * sizeof(VertexIndex)));
    ++figures.drawCalls;
    figures.triangles += item.range.indexCount / 3;
}

void Painter::SetProperties(const GlProgram& program, const Shader& shader, const Item& item)
{
    // Programs are shared between materials and keep their uniform values, so each property is set
    // for each item, even when the material holds none.
    for (const GlProgram::Property& property : program.properties) {
        if (property.type == GL_SAMPLER_2D) {
            Texture* texture = property.name == Material::kTexture ? MainTextureOf(item)
                                                                   : item.material->GetTexture(property.name).Get();
            textures.Bind(texture ? *texture : white, property.unit);
            continue;
        }
        const std::optional<Vec4> held = item.material->Find(property.name);
        // The material's value comes first, then the shader's default, then zeros.
        const Vec4 value = held ? *held : shader.DefaultOf(property.name).value_or(Vec4(0));
        switch (property.type) {
        case GL_FLOAT:
            glUniform1f(property.location, value.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(property.location, value.x, value.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(property.location, value.x, value.y, value.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(property.location, value.x, value.y, value.z, value.w);
            break;
        default:
            // All other types take a single integer, so 2.9 becomes 2.
            glUniform1i(property.location, TruncateToInt(value.x));
        }
    }
}

DrawFigures Painter::EndFrame()
{
    // Sweeping comes before counting, so that the figures tell what is still held.
    meshes.Sweep();
    textures.Sweep();
    figures.meshes = meshes.Count();
    figures.textures = textures.Count();
    return std::exchange(figures, {});
}

}  // namespace nightjar
