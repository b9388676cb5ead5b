#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace nightjar {

class Mask;

/// Turns the flat boxes of graphics into triangles in the world, cut to their masks, and hands them to a draw list in
/// runs that are as long as materials and textures allow. content/shaders/interface.frag.glsl reads its vertices.
class Painter {
public:
    /// Keeps the side of a line on which `Dot(normal, point) + offset` is not negative.
    struct Cut {
        Vec2 normal;
        float offset = 0;
    };

    /// `sheet` is the space of the canvas, in which a graphic's own shader is told where it is.
    Painter(DrawList& list, Material& usualMaterial, const Transform& sheet);

    /// What follows is in this space, has the usual material, and is cut by nothing but the masks.
    void Enter(const Transform& space, float alpha = 1, const Mask* innermost = nullptr);
    void UseMaterial(const Material& material) { wantedMaterial = &material; }
    /// For a space that has no masks.
    void Scale(float factor) { toWorld *= ComposeMatrix({}, {}, Vec3(factor)); }
    void PushCut(const Cut& cut) { cuts.push_back(cut); }
    void PopCut() { cuts.pop_back(); }

    /// Without a texture it is plain.
    void AddPicture(const Rect& box, Texture* texture, const Rect& region, Color color);
    /// `grow` moves the glyph's edge outwards and `softness` blurs it, both in ems.
    void AddGlyph(const Rect& box, const Rect& region, Color color, float grow = 0, float softness = 0);

    void Flush();

private:
    void CutToMask(const Mask& mask, const Transform& space);
    void AddBox(const Rect& box, const Rect& region, Color color, Color recipe);
    void Trim(const Cut& cut);

    DrawList& list;
    const Material& usualMaterial;
    Mat4 worldToSheet;

    Mat4 toWorld;
    float opacity = 1;
    const Material* wantedMaterial;

    const Material* runMaterial;
    Texture* runTexture = nullptr;

    // Shared by all painters, so that a frame allocates nothing.
    static inline MeshData run;
    static inline std::vector<Cut> cuts;
    static inline std::vector<Vec2> polygon;
    static inline std::vector<Vec2> trimmed;
};

}  // namespace nightjar
