#pragma once

#include "engine/render/mesh_data.h"
#include "engine/scene/object.h"

namespace nightjar::inline Zantric {

/// The base of a component that builds the mesh of its object's `MeshRenderer` in code.
class MeshGenerator : public Component {
public:
    /// Runs `ConstructMesh` and shows the result, with its texture coordinates only if `uv`.
    void GenerateMesh(bool uv);

protected:
    struct Corner {
        Corner(Vec3 position, Vec2 uv = {}) : position(position), uv(uv) {}
        /// In the x-y plane.
        Corner(Vec2 position, Vec2 uv = {}) : position(position, 0), uv(uv) {}

        Vec3 position;
        Vec2 uv;
    };

    virtual void ConstructMesh() = 0;

    void AddTriangle(const Corner& a, const Corner& b, const Corner& c);
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
    /// One more corner of a fan about the mesh's first.
    void AddTriangleFan(const Corner& corner);
    /// One more rung of a strip.
    void AddQuadStrip(const Corner& a, const Corner& b);

    /// How much room the next generation sets aside. A mesh that needs more gets more.
    int maxVertices = 500;

private:
    VertexIndex AddCorner(const Corner& corner);

    MeshData building;
    bool withUv = false;
};

}  // namespace nightjar::inline Zantric
