/*
 * Collects boxes as triangles in one shared run and passes the run on when the material or texture
 * has to change. Enter sets the space, opacity and mask cuts for the boxes that follow; each box
 * is trimmed by those cuts, moved into the world and added as a fan of triangles. The buffers are
 * static, so painters can't take turns in the middle of a run. The destructor doesn't flush, so
 * the last run needs a call to Flush.
 */
#include "engine/ui/painter.h"

#include "engine/ui/interface.h"
#include "engine/ui/mask.h"

namespace nightjar {
namespace {

// The red of a vertex's accent tells the shader what it draws.
constexpr float kPlain = 0;
constexpr float kPicture = 0.5f;
constexpr float kGlyph = 1;

/// Long enough for rounding errors not to tilt the axes of one space as they are measured in another.
constexpr float kYardstick = 1000;

}  // namespace

Painter::Painter(DrawList& list, Material& usualMaterial, const Transform& sheet)
    : list(list),
      usualMaterial(usualMaterial),
      worldToSheet(glm::inverse(sheet.Matrix())),
      wantedMaterial(&usualMaterial),
      runMaterial(&usualMaterial)
{
    // The usual material holds the glyph texture from the start, so glyphs don't claim the run's
    // own texture and can mix with pictures.
    usualMaterial.SetTexture(GlyphAtlas::kProperty, Interface::Glyphs().GetTexture());
}

void Painter::Enter(const Transform& space, float alpha, const Mask* innermost)
{
    toWorld = space.Matrix();
    opacity = alpha;
    wantedMaterial = &usualMaterial;
    cuts.clear();
    for (const Mask* mask = innermost; mask; mask = mask->Outer()) {
        CutToMask(*mask, space);
    }
}

void Painter::CutToMask(const Mask& mask, const Transform& space)
{
    // The way from this space into the mask's is recovered by sending the origin and a point on
    // each axis through the world.
    const auto inMask = [&](Vec3 point) { return Vec2(mask.GetTransform().PointToLocal(space.PointToWorld(point))); };
    const Vec2 origin = inMask({});
    const Vec2 right = (inMask(kRight * kYardstick) - origin) / kYardstick;
    const Vec2 up = (inMask(kUp * kYardstick) - origin) / kYardstick;
    const Rect opening = mask.Opening();
    for (int axis = 0; axis < 2; ++axis) {
        // The cut's dot product yields the point's coordinate in the mask along this axis. If the
        // space lies 30 to the right in a mask that is open from 0 to 100, the two cuts keep x
        // from -30 to 70.
        const Vec2 normal(right[axis], up[axis]);
        PushCut({normal, origin[axis] - opening.min[axis]});
        PushCut({-normal, opening.max[axis] - origin[axis]});
    }
}

void Painter::AddPicture(const Rect& box, Texture* texture, const Rect& region, Color color)
{
    // The usual shader reads no texture for plain boxes and glyphs, so those join any run.
    const bool minds = texture || wantedMaterial != &usualMaterial;
    if (minds && texture != runTexture) {
        // A run of the usual material without a texture holds only boxes that read none, so it can
        // take on this one and go on. Any other run must be flushed before runTexture changes,
        // because Flush draws with it.
        if (runTexture || runMaterial != &usualMaterial) {
            Flush();
        }
        runTexture = texture;
    }
    AddBox(box, region, color, {texture ? kPicture : kPlain, 0, 0});
}

void Painter::AddGlyph(const Rect& box, const Rect& region, Color color, float grow, float softness)
{
    AddBox(box, region, color, {kGlyph, grow / GlyphAtlas::kReach, softness / GlyphAtlas::kReach});
}

void Painter::AddBox(const Rect& box, const Rect& region, Color color, Color recipe)
{
    // An empty box would also divide by zero where the texture coordinates are worked out.
    if (box.IsEmpty()) {
        return;
    }
    polygon = {box.min, {box.min.x, box.max.y}, box.max, {box.max.x, box.min.y}};
    // Each cut trims what the one before has left. A box that is wholly cut away leaves no
    // corners, and then nothing is added.
    for (const Cut& cut : cuts) {
        Trim(cut);
    }
    if (runMaterial != wantedMaterial) {
        Flush();
    }

    // Read after the flush, which empties the run and starts the indices anew.
    const auto first = static_cast<VertexIndex>(run.vertices.size());
    for (const Vec2& corner : polygon) {
        const Vec3 world = TransformPoint(toWorld, Vec3(corner, 0));
        // The normal holds no direction here, but the corner's position in the canvas's space.
        const VertexIndex last = run.AddVertex({.position = world,
                                                .normal = TransformPoint(worldToSheet, world),
                                                .uv = region.PointAt((corner - box.min) / box.Size()),
                                                .color = color.WithAlpha(color.a * opacity),
                                                .accent = recipe});
        // Straight cuts keep the polygon convex, so a fan from its first corner fills it: five
        // corners give three triangles.
        if (last >= first + 2) {
            run.AddTriangle(first, last - 1, last);
        }
    }
}

void Painter::Trim(const Cut& cut)
{
    trimmed.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& from = polygon[i];
        const Vec2& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = Dot(cut.normal, from) + cut.offset;
        const float toSide = Dot(cut.normal, to) + cut.offset;
        if (fromSide >= 0) {
            trimmed.push_back(from);
        }
        if ((fromSide >= 0) != (toSide >= 0)) {
            // The ends lie on different sides, so the divisor is never zero. With sides of 3 and
            // -1, the new corner is 0.75 of the way along.
            trimmed.push_back(Lerp(from, to, fromSide / (fromSide - toSide)));
        }
    }
    polygon.swap(trimmed);
}

void Painter::Flush()
{
    list.AddTriangles(run.vertices, run.indices, *runMaterial, runTexture);
    run.Clear();
    // The next run begins with the material wanted now, while the texture stays until AddPicture
    // changes it.
    runMaterial = wantedMaterial;
}

}  // namespace nightjar
