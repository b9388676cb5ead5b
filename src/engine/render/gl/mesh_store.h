#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh.h"

#include <map>

namespace nightjar {

/// Vertices and indices on the graphics card.
class GlMesh {
public:
    GlMesh();

    void Bind() const { glBindVertexArray(layout); }
    // Both leave it bound.
    void Upload(const MeshData& data, GLenum usage);
    void UploadHull(std::span<const Vec3> directions, GLenum usage);

private:
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    GlBuffer hull;
};

/// Keeps the graphics card's copies of meshes up to date.
class MeshStore {
public:
    void Bind(const Mesh& mesh, bool withHull);
    /// Gives back the copies of the meshes that are gone.
    void Sweep();
    int Count() const { return static_cast<int>(copies.size()); }

private:
    struct Copy {
        GlMesh buffers;
        std::uint32_t version = 0;
        std::uint32_t hullVersion = 0;
    };

    std::map<Identity, Copy> copies;
};

}  // namespace nightjar
