#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace nightjar {
namespace {

/// A mesh of up to this many vertices is cheaper to copy among its neighbours than to draw by itself.
constexpr std::size_t kSmallMesh = 400;
/// Cosines between a triangle's front and the way to the eye: nearly edge on, and turned out of an outline.
constexpr float kEdgeOn = 0.02f;
constexpr float kTurnedOut = 0.4f;

/// Silhouettes come after the scenery and before all that moves, so they show through walls but never through
/// their own body or what it carries.
enum class Stage { Background, Scenery, Ground, Silhouettes, Bodies, Decals, Transparent, Top };

Stage StageOf(RenderQueue queue, bool scenery)
{
    switch (queue) {
    case RenderQueue::Background:
        return Stage::Background;
    case RenderQueue::Opaque:
        return scenery ? Stage::Scenery : Stage::Bodies;
    case RenderQueue::Ground:
        return Stage::Ground;
    case RenderQueue::Decal:
        return Stage::Decals;
    case RenderQueue::Transparent:
        return Stage::Transparent;
    case RenderQueue::Top:
        break;
    }
    return Stage::Top;
}

bool CanJoin(const DrawList::Item& a, const DrawList::Item& b)
{
    return !a.mesh && !b.mesh && a.material == b.material && a.texture == b.texture && a.pass == b.pass &&
           a.masking == b.masking;
}

}  // namespace

void DrawList::Begin(const Viewpoint& newViewpoint, Joining newJoining)
{
    viewpoint = newViewpoint;
    // A parallel projection may be askew, as the sun's is, so its rays are found from the projection itself.
    towardsEye = -Normalized(Vec3(glm::inverse(viewpoint.worldToClip) * Vec4(0, 0, 1, 0)));
    joining = newJoining;
    items.clear();
    loose.Clear();
    looseHull.clear();
    BeginSource({});
}

void DrawList::BeginSource(const Source& newSource)
{
    source = newSource;
    masking = {};
    posed = false;
    orderedIn.reset();
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                            const Material& material, Texture* texture)
{
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) {
        ThrowBadIndex(std::ranges::max(indices), vertices.size());
    }
    const std::size_t firstIndex = loose.indices.size();
    const auto shift = static_cast<VertexIndex>(loose.vertices.size());
    loose.vertices.insert(loose.vertices.end(), vertices.begin(), vertices.end());
    for (const VertexIndex index : indices) {
        loose.indices.push_back(index + shift);
    }
    AddLooseItem(material, texture, firstIndex);
}

void DrawList::AddQuads(std::span<const Vertex> vertices, const Material& material, Texture* texture)
{
    const std::size_t firstIndex = loose.indices.size();
    auto corner = static_cast<VertexIndex>(loose.vertices.size());
    loose.vertices.insert(loose.vertices.end(), vertices.begin(), vertices.end());
    for (; corner + 3 < loose.vertices.size(); corner += 4) {
        loose.AddQuad(corner, corner + 1, corner + 2, corner + 3);
    }
    AddLooseItem(material, texture, firstIndex);
}

void DrawList::AddMesh(const Mesh& mesh, int subMesh, const Mat4& matrix, const Material& material)
{
    const MeshData& data = mesh.Data();
    const Shader* shader = material.GetShader().Get();
    if (!shader || data.IndicesOf(subMesh).empty()) {
        return;
    }
    const bool outlined = shader->Outline() && material.GetFloat("_OutlineWidth") > 0;
    const bool seenThroughWalls = shader->Silhouette() && !orderedIn;
    const bool small = data.vertices.size() <= kSmallMesh && !seenThroughWalls;
    if ((small || posed || joining == Joining::AllThatMove) && !source.scenery) {
        const std::size_t copied = loose.indices.size();
        const std::size_t firstVertex = loose.vertices.size();
        loose.AppendPart(data, subMesh, matrix);
        const std::size_t edgedEnd = copied + static_cast<std::size_t>(data.Part(subMesh).OutlinedCount());
        // The graphics card would pass over the triangles that turn their backs, so they are not sent. What faces away
        // nearly edge on is kept, to be judged there.
        const std::size_t firstIndex = KeepFacing(copied, loose.indices.size(), [&](float facing) {
            return orderedIn || material.cull == Cull::None ||
                   (material.cull == Cull::Back ? facing > -kEdgeOn : facing < kEdgeOn);
        });
        AddLooseItem(material, nullptr, firstIndex);
        if (seenThroughWalls) {
            AddLooseItem(material, nullptr, firstIndex, Pass::Silhouette);
        }
        if (outlined && edgedEnd > copied) {
            // An outline shows the backs, moved outwards, which may turn a face that was nearly edge on.
            AddLooseHull(mesh, subMesh, matrix, firstVertex);
            AddLooseItem(material, nullptr,
                         KeepFacing(copied, edgedEnd, [&](float facing) { return orderedIn || facing < kTurnedOut; }),
                         Pass::Outline);
        }
        return;
    }

    AddMeshItems(mesh, data.Part(subMesh), matrix, material);
}

std::size_t DrawList::KeepFacing(std::size_t first, std::size_t end, const std::function<bool(float)>& keeps)
{
    const std::size_t kept = loose.indices.size();
    for (std::size_t i = first; i + 2 < end; i += 3) {
        const Vec3 a = loose.vertices[loose.indices[i]].position;
        const Vec3 normal =
            Cross(loose.vertices[loose.indices[i + 1]].position - a, loose.vertices[loose.indices[i + 2]].position - a);
        const Vec3 toEye = viewpoint.IsOrthographic() ? towardsEye : viewpoint.position - a;
        const float lengths = Length(normal) * Length(toEye);
        if (keeps(lengths > 0 ? Dot(normal, toEye) / lengths : 0)) {
            // Copied first, as adding to the indices may move them.
            const std::array<VertexIndex, 3> corners{loose.indices[i], loose.indices[i + 1], loose.indices[i + 2]};
            loose.indices.insert(loose.indices.end(), corners.begin(), corners.end());
        }
    }
    return kept;
}

void DrawList::AddMeshParts(const Mesh& mesh, int firstPart, int lastPart, const Mat4& matrix, const Material& material)
{
    if (!source.scenery || firstPart == lastPart) {
        for (int part = firstPart; part <= lastPart; ++part) {
            AddMesh(mesh, part, matrix, material);
        }
        return;
    }
    const MeshData& data = mesh.Data();
    const SubMesh first = data.Part(firstPart);
    const SubMesh last = data.Part(lastPart);
    if (material.GetShader()) {
        AddMeshItems(mesh, {first.firstIndex, last.firstIndex + last.indexCount - first.firstIndex}, matrix, material);
    }
}

void DrawList::AddMeshItems(const Mesh& mesh, SubMesh range, const Mat4& matrix, const Material& material)
{
    const Shader* shader = material.GetShader().Get();
    const auto add = [&](Pass pass) -> Item& {
        Item& item = AddItem(material, pass);
        item.mesh = &mesh;
        item.range = range;
        item.matrix = matrix;
        return item;
    };
    add(Pass::Surface);
    if (shader->Outline() && material.GetFloat("_OutlineWidth") > 0 && range.OutlinedCount() > 0) {
        add(Pass::Outline).range.indexCount = range.OutlinedCount();
    }
    if (shader->Silhouette() && !orderedIn) {
        add(Pass::Silhouette);
    }
}

DrawList::Item& DrawList::AddItem(const Material& material, Pass pass)
{
    const RenderQueue queue = orderedIn.value_or(material.queue);
    const Stage stage = pass == Pass::Silhouette ? Stage::Silhouettes : StageOf(queue, source.scenery);
    const float depth = Dot(source.center - viewpoint.position, viewpoint.Forward());
    float rank = -depth;
    if (!orderedIn && stage == Stage::Scenery) {
        rank = depth;
    } else if (!orderedIn && stage < Stage::Transparent) {
        // Distance makes no visible difference here, so like is kept with like.
        rank = static_cast<float>(material.GetIdentity().slot);
    }
    return items.emplace_back(Item{.stage = static_cast<int>(stage),
                                   .sortingOrder = source.sortingOrder,
                                   .rank = std::isnan(rank) ? 0 : rank,
                                   .material = &material,
                                   .pass = pass,
                                   .masking = masking});
}

void DrawList::AddLooseItem(const Material& material, Texture* texture, std::size_t firstIndex, Pass pass)
{
    if (loose.indices.size() > firstIndex && material.GetShader()) {
        Item& item = AddItem(material, pass);
        item.texture = texture;
        item.range = {static_cast<int>(firstIndex), static_cast<int>(loose.indices.size() - firstIndex)};
    }
}

void DrawList::AddLooseHull(const Mesh& mesh, int subMesh, const Mat4& matrix, std::size_t firstVertex)
{
    // The part's vertices were copied from its lowest index on, as the outline shader would have turned them.
    const std::span<const Vec3> hull = mesh.Hull();
    const Mat3 turn(matrix);
    looseHull.resize(firstVertex);
    for (VertexIndex from = std::ranges::min(mesh.Data().IndicesOf(subMesh));
         looseHull.size() < loose.vertices.size();) {
        looseHull.push_back(turn * hull[from++]);
    }
}

void DrawList::Finish()
{
    // An outline comes after the surfaces of its kind, so that both join with their neighbours.
    std::ranges::stable_sort(
        items, {}, [](const Item& item) { return std::tie(item.stage, item.sortingOrder, item.rank, item.pass); });
    JoinLooseItems();
    if (!looseHull.empty()) {
        looseHull.resize(loose.vertices.size());
    }
}

void DrawList::JoinLooseItems()
{
    sortedIndices.clear();
    std::size_t kept = 0;
    for (Item& item : items) {
        if (!item.mesh) {
            const auto first = loose.indices.begin() + item.range.firstIndex;
            item.range.firstIndex = static_cast<int>(sortedIndices.size());
            sortedIndices.insert(sortedIndices.end(), first, first + item.range.indexCount);
        }
        if (kept > 0 && CanJoin(items[kept - 1], item)) {
            items[kept - 1].range.indexCount += item.range.indexCount;
        } else {
            items[kept++] = item;
        }
    }
    items.resize(kept);
    loose.indices.swap(sortedIndices);
}

}  // namespace nightjar
