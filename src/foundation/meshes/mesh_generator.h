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

    /// The room that the next generation sets aside: so many vertices, and six times as many indices. A shape that
    /// needs more gets more.
    int maxVertices = 500;

    // What the last generation built, in buffers that hold just that after it; the counts are of what is in them.
    List<Vec3> verts;
    List<VertexIndex> indices;
    List<Vec2> uvs;  // empty without texture coordinates
    int vertsN = 0;
    int indicesN = 0;

private:
    /// Its index.
    int AddVertex(const Corner& corner);
    void AddIndices(std::initializer_list<int> added);

    bool withUv = false;
};

}  // namespace nightjar::inline Zantric
