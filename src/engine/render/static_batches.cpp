#include "engine/render/static_batches.h"

#include <limits>

namespace nightjar {
namespace {

// Metres. Levels run along z, so that is where leaving out pays: a level is no wider than what the screen shows,
// and patches centred on x = 0 hold all of one across.
constexpr float kPatchWidth = 32;
constexpr float kPatchLength = 5;
constexpr int kLongRow = std::numeric_limits<int>::min();

int RowOf(Vec3 point)
{
    return FloorToInt(point.z / kPatchLength);
}

int ColumnOf(Vec3 point)
{
    return FloorToInt(point.x / kPatchWidth + 0.5f);
}

/// Puts the triangles in order of the rows that their middles lie in, and makes each row a part.
void SortIntoRows(MeshData& mesh, std::vector<Bounds>& rows)
{
    struct Triangle {
        int row;
        std::size_t first;
    };
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 middle = (mesh.vertices[mesh.indices[i]].position + mesh.vertices[mesh.indices[i + 1]].position +
                             mesh.vertices[mesh.indices[i + 2]].position) /
                            3.0f;
        triangles.push_back({RowOf(middle), i});
    }
    std::ranges::stable_sort(triangles, {}, &Triangle::row);
    std::vector<VertexIndex> sorted;
    sorted.reserve(mesh.indices.size());
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        if (t == 0 || triangles[t].row != triangles[t - 1].row) {
            mesh.subMeshes.push_back({static_cast<int>(sorted.size()), 0});
            rows.emplace_back(Bounds{mesh.vertices[mesh.indices[triangles[t].first]].position,
                                     mesh.vertices[mesh.indices[triangles[t].first]].position});
        }
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const VertexIndex index = mesh.indices[triangles[t].first + corner];
            sorted.push_back(index);
            rows.back().Include(mesh.vertices[index].position);
        }
        mesh.subMeshes.back().indexCount += 3;
    }
    mesh.indices.swap(sorted);
}

/// Whether a face with this normal shows its back along all of these ways.
bool FacesAwayFromAll(Vec3 normal, std::span<const Vec3> ways)
{
    // Of the cosine, so that a face nearly edge on is kept.
    constexpr float kMargin = 0.03f;
    const float length = Length(normal);
    return length > 0 && !ways.empty() &&
           std::ranges::all_of(ways, [&](Vec3 way) { return Dot(normal, way) > kMargin * length; });
}

/// Keeps the triangles whose faces may be seen.
void LeaveOutUnseen(MeshData& mesh, std::span<const Vec3> ways, std::optional<Vec3> toSun, bool castsShadows)
{
    constexpr float kSunMargin = 0.05f;  // of the cosine, for a light that stands nearly edge on
    std::vector<VertexIndex> kept;
    kept.reserve(mesh.indices.size());
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position;
        const Vec3 normal =
            Cross(mesh.vertices[mesh.indices[i + 1]].position - a, mesh.vertices[mesh.indices[i + 2]].position - a);
        const bool lit = castsShadows && (!toSun || Dot(normal, *toSun) > -kSunMargin * Length(normal));
        if (lit || !FacesAwayFromAll(normal, ways)) {
            kept.insert(kept.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(i),
                        mesh.indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
    }
    mesh.indices.swap(kept);
}

}  // namespace

std::vector<Vec3> StaticBatches::Outlook::Ways() const
{
    // Degrees: what a shake adds, and the steps between the tilts that are tried, which the margin covers.
    constexpr float kShake = 3;
    constexpr float kStep = 2;
    const float spread = std::tan(std::min(halfView + kShake, 89.0f) * kDegToRad);
    std::vector<Vec3> ways;
    for (float tilt = tilts.x - kShake;; tilt = std::min(tilt + kStep, tilts.y + kShake)) {
        const float angle = tilt * kDegToRad;
        const Vec3 forward(0, -std::sin(angle), std::cos(angle));
        const Vec3 up(0, std::cos(angle), std::sin(angle));
        // The corners of the picture: a face that turns its back to all four turns it to the edges between them.
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            ways.push_back(Normalized(forward + (kRight * corner.x + up * corner.y) * spread));
        }
        if (tilt >= tilts.y + kShake) {
            return ways;
        }
    }
}

std::optional<std::pair<int, int>> StaticBatches::RowsInside(const Batch& batch, const Frustum& frustum)
{
    std::optional<std::pair<int, int>> inside;
    for (int row = 0; row < std::ssize(batch.rows); ++row) {
        if (frustum.Touches(batch.rows[row])) {
            inside = {inside ? inside->first : row, row};
        }
    }
    return inside;
}

void StaticBatches::Update(std::span<Renderer* const> renderers, std::vector<Renderer*>& rest,
                           const std::optional<Outlook>& newOutlook)
{
    if (newOutlook != outlook) {
        outlook = newOutlook;
        ways = outlook ? outlook->Ways() : std::vector<Vec3>();
        for (Batch& batch : std::views::values(batches)) {
            batch.members.clear();
        }
    }
    rest.clear();
    for (Renderer* renderer : renderers) {
        bool enlisted = false;
        if (!renderer->IsSubmittedByOwner() && Guarded(renderer, "drawing", [&] { enlisted = Enlist(*renderer); }) &&
            !enlisted) {
            rest.push_back(renderer);
        }
    }
    for (Batch& batch : std::views::values(batches)) {
        if (batch.candidates != batch.members) {
            batch.members.swap(batch.candidates);
            Guarded(&batch.mesh, "batching", [&] { Build(batch); });
            casterVersion += batch.castsShadows ? 1 : 0;
        }
        batch.candidates.clear();
    }
    std::erase_if(batches, [](const auto& entry) { return entry.second.members.empty(); });
}

bool StaticBatches::Enlist(Renderer& renderer)
{
    auto* still = renderer.GetObject().IsStatic() ? dynamic_cast<MeshRenderer*>(&renderer) : nullptr;
    const Mesh* mesh = still && still->GetMesh() ? &still->MeshToDraw() : nullptr;
    if (!mesh || still->SortingOrder() != 0 || still->Materials().Count() > mesh->Data().PartCount()) {
        return false;
    }
    const Transform& transform = still->GetTransform();
    const Bounds bounds = mesh->GetBounds().Transformed(transform.Matrix());
    const Vec3 center = bounds.Center();
    const bool isLong = RowOf(bounds.min) != RowOf(bounds.max) && bounds.Size().z > kPatchLength;
    const int layer = still->GetObject().Layer();
    for (int part = 0; part < mesh->Data().PartCount(); ++part) {
        Material& material = still->MaterialToDraw(part);
        const bool casts = still->CastsShadows() && material.ThrowsShadows();
        // A floor is a few triangles, which cost less than the draw calls that splitting them would.
        const bool whole = material.queue == RenderQueue::Ground;
        const int row = whole ? 0 : isLong ? kLongRow : RowOf(center);
        const int column = whole ? 0 : ColumnOf(center);
        Batch& batch = batches[{material.GetIdentity(), layer, casts, row, column}];
        batch.material = material;
        batch.layer = layer;
        batch.castsShadows = casts;
        batch.isLong = row == kLongRow;
        batch.candidates.push_back({still, mesh->GetIdentity(), mesh->Version(), transform.PoseVersion(), part});
    }
    return true;
}

void StaticBatches::Build(Batch& batch) const
{
    MeshData& merged = batch.mesh.Edit();
    merged.Clear();
    for (const Member& member : batch.members) {
        merged.AppendPart(member.renderer->MeshToDraw().Data(), member.part, member.renderer->GetTransform().Matrix());
    }
    if (outlook && batch.material->cull == Cull::Back) {
        LeaveOutUnseen(merged, ways, outlook->toSun, batch.castsShadows);
    }
    batch.rows.clear();
    if (batch.isLong) {
        SortIntoRows(merged, batch.rows);
    } else if (!merged.indices.empty()) {
        batch.rows.push_back(merged.ComputeBounds());
    }
    merged.vertices.shrink_to_fit();
    merged.indices.shrink_to_fit();
}

}  // namespace nightjar
