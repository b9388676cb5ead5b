#pragma once

#include "engine/render/draw_figures.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/mesh_store.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/surface.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/lighting.h"

namespace nightjar {

/// Turns draw lists into OpenGL calls, and holds all that those need on the graphics card.
class Painter {
public:
    Painter();

    /// Lets the textures of a list make their pictures, which may itself draw. Comes before `Paint`.
    static void PrepareTextures(const DrawList& list);
    void Paint(const DrawList& list, const Lighting& lighting, const Surface& surface);

    /// Leaves what `paint` draws out of the figures.
    template <class Callback>
    void Uncounted(Callback paint)
    {
        const DrawFigures before = figures;
        paint();
        figures = before;
    }

    TextureStore& Textures() { return textures; }
    /// Gives back what belonged to things that are gone, and returns the figures since the last call.
    DrawFigures EndFrame();

private:
    void SetPicture(const Viewpoint& viewpoint, const Lighting& lighting, const Surface& surface);
    void PaintItem(const DrawList::Item& item, int shadowTaps, const Surface& surface);
    void SetProperties(const GlProgram& program, const Shader& shader, const DrawList::Item& item);

    Programs programs;
    MeshStore meshes;
    TextureStore textures;
    GlMesh loose;
    GlBuffer picture;
    Texture white;
    Texture clear;
    DrawFigures figures;
};

}  // namespace nightjar
