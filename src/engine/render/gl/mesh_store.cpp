/*
 * Copies a mesh to the graphics card when it is first bound, and again once its version has moved
 * on. The hull has a version of its own, as only some binds ask for it and the others need not pay
 * for its upload. Sweeping drops the copies whose mesh is no longer alive.
 */
#include "engine/render/gl/mesh_store.h"

namespace nightjar {
namespace {

constexpr GLuint kHullAttribute = 6;

template <class Element>
void Fill(GLenum target, GLuint buffer, std::span<const Element> elements, GLenum usage)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(elements.size_bytes()), elements.data(), usage);
}

}  // namespace

GlMesh::GlMesh()
{
    struct Attribute {
        GLint size;
        GLenum type;
        std::size_t offset;
    };
    // In the order of their locations in content/shaders/common.glsl.
    static constexpr Attribute kAttributes[] = {
        {3, GL_FLOAT, offsetof(Vertex, position)},
        {3, GL_FLOAT, offsetof(Vertex, normal)},
        {2, GL_FLOAT, offsetof(Vertex, uv)},
        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, accent)},
        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, finish)},
    };
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    for (GLuint location = 0; const Attribute& attribute : kAttributes) {
        glEnableVertexAttribArray(location);
        // Whatever is not a float is normalised, so a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.type != GL_FLOAT, sizeof(Vertex),
                              BufferOffset(attribute.offset));
    }
}

void GlMesh::Upload(const MeshData& data, GLenum usage)
{
    // The index buffer's binding is part of the bound vertex array, so without this another mesh
    // would be given these indices.
    Bind();
    Fill<Vertex>(GL_ARRAY_BUFFER, vertices, data.vertices, usage);
    Fill<VertexIndex>(GL_ELEMENT_ARRAY_BUFFER, indices, data.indices, usage);
    // The old hull need not fit the new vertices, so it stays off until `UploadHull` turns it on
    // again.
    glDisableVertexAttribArray(kHullAttribute);
}

void GlMesh::UploadHull(std::span<const Vec3> directions, GLenum usage)
{
    Bind();
    Fill(GL_ARRAY_BUFFER, hull, directions, usage);
    glEnableVertexAttribArray(kHullAttribute);
    glVertexAttribPointer(kHullAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
}

void MeshStore::Bind(const Mesh& mesh, bool withHull)
{
    Copy& copy = copies[mesh.GetIdentity()];
    // A fresh copy has version 0, so the first upload is hinted as lasting and a repeated one as
    // changing often. This must be read before the exchange below overwrites it.
    const GLenum usage = copy.version == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    if (std::exchange(copy.version, mesh.Version()) != mesh.Version()) {
        copy.buffers.Upload(mesh.Data(), usage);
    }
    if (withHull && std::exchange(copy.hullVersion, mesh.Version()) != mesh.Version()) {
        copy.buffers.UploadHull(mesh.Hull(), usage);
    }
    copy.buffers.Bind();
}

void MeshStore::Sweep()
{
    std::erase_if(copies, [](const auto& entry) { return !entry.first.IsAlive(); });
}

}  // namespace nightjar
