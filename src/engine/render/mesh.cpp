/*
 * Holds shared triangles and works out their bounds and outline directions when first asked.
 * `Edit` and `SetData` drop both results and take a new version, by which users can notice the
 * change.
 */
#include "engine/render/mesh.h"

#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(Mesh);

Mesh::Mesh(MeshData data) : data(std::move(data)) {}

std::uint32_t Mesh::NextVersion()
{
    // One counter serves all meshes, so two of them do not share a number by chance.
    static std::uint32_t last = 0;
    return ++last;
}

const MeshData& Mesh::Data() const
{
    if (!data) {
        data = Build();
    }
    return *data;
}

MeshData& Mesh::Edit()
{
    // Builds the triangles if need be, so that there is something to edit.
    Data();
    // Dropped before the caller's changes, so bounds asked for halfway through an edit would be
    // kept and miss the rest.
    bounds.reset();
    hull.clear();
    version = NextVersion();
    return *data;
}

void Mesh::SetData(MeshData newData)
{
    data = std::move(newData);
    bounds.reset();
    hull.clear();
    version = NextVersion();
}

const Bounds& Mesh::GetBounds() const
{
    if (!bounds) {
        bounds = Data().ComputeBounds();
    }
    return *bounds;
}

std::span<const Vec3> Mesh::Hull() const
{
    constexpr float kPlacesPerMetre = 2000;
    const std::vector<Vertex>& vertices = Data().vertices;
    // A hull of matching size counts as current, including one filled in through `EditHull`.
    if (hull.size() == vertices.size()) {
        return hull;
    }
    const auto placeOf = [&](std::size_t vertex) {
        // Positions are rounded to half a millimetre: 1 and 1.0002 both give 2000.
        const glm::ivec3 place(glm::round(vertices[vertex].position * kPlacesPerMetre));
        return std::array{place.x, place.y, place.z};
    };
    std::map<std::array<int, 3>, Vec3> sums;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        sums[placeOf(i)] += vertices[i].normal;
    }
    hull.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        hull[i] = Normalized(sums[placeOf(i)]);
    }
    return hull;
}

}  // namespace nightjar
