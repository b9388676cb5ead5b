#pragma once

namespace nightjar {

/// What drawing a frame took, shadows and outlines included.
struct DrawFigures {
    int drawCalls = 0;
    int triangles = 0;
    // How many the graphics card holds.
    int meshes = 0;
    int textures = 0;
};

}  // namespace nightjar
