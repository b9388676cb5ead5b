/*
 * Draws a guard's view cone as a flat fan mesh cut off by obstacles. Init must run first: it sizes
 * the buffers that later redraws reuse, and until then OnAfterFrame does nothing. A redraw casts
 * rays from one side of the cone to the other, refines the spots where neighbouring rays disagree,
 * gathers the points in order of angle and turns them into triangles. How often that happens
 * depends on movement and on the distance to the player.
 */
#include "units/perception/field_of_view.h"

#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"

namespace nightjar {

namespace {

constexpr int kFramePhases = 10000;

// Frames from one redraw to the next.
constexpr int kIdleInterval = 11;
constexpr int kVeryFarInterval = 5;
constexpr int kFarInterval = 3;

}  // namespace

NIGHTJAR_CLASS(FieldOfView);

void FieldOfView::Describe(Type<FieldOfView>& type)
{
    type.Field("viewRadius", &FieldOfView::viewRadius);
    type.Field("viewAngle", &FieldOfView::viewAngle);
    type.Field("obstacleMask", &FieldOfView::obstacleMask);
    type.Field("meshResolution", &FieldOfView::meshResolution);
    type.Field("edgeResolveIterations", &FieldOfView::edgeResolveIterations);
    type.Field("edgeDstThreshold", &FieldOfView::edgeDstThreshold);
    type.Field("viewMeshFilter", &FieldOfView::viewMeshFilter).Required();
}

void FieldOfView::Init(float distance, float angle)
{
    viewRadius = distance;
    viewAngle = angle;
    viewMeshFilter->SetMeshData({});
    viewMesh = viewMeshFilter->GetMesh();
    viewMesh->SetName("View Mesh");
    initted = true;
    // Gives each view its own phase, so that views with the same interval do not all redraw in the
    // same frame.
    rndFrameShift = Random::Range(0, kFramePhases);
    stepCount = std::max(RoundToInt(viewAngle * meshResolution), 1);
    stepAngleSize = viewAngle / static_cast<float>(stepCount);

    // Leaves room for a ray and two edge points per step. An angle of 90 at resolution 0.1 gives 9
    // steps of 10 degrees, 27 points, 28 vertices with the tip, and 78 indices.
    const int points = 3 * stepCount;
    viewPoints.assign(points, {});
    distancePercent.assign(points, 0);
    meshVertices.assign(points + 1, {});
    meshUVs.assign(points + 1, {});
    meshTriangles.assign(3 * (points - 1), 0);
}

void FieldOfView::OnAfterFrame()
{
    if (!initted) {
        return;
    }
    if ((Time::Frame() + rndFrameShift) % FramesBetweenRedraws() == 0) {
        DrawFieldOfView();
    }
    // Stored even when nothing was redrawn, so stillness is judged against the previous frame and
    // not against the last drawn cone.
    dirOld = Heading();
    posOld = GetTransform().Position();
}

Vec3 FieldOfView::Heading() const
{
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->Forward() : GetTransform().Forward();
}

int FieldOfView::FramesBetweenRedraws() const
{
    const Vec3 position = GetTransform().Position();
    const Ref<Character> player = ignorePlayerDistance ? nullptr : GameConnector::Player();
    const float sqrDistance = player ? LengthSquared(player->GetTransform().Position() - position) : 0;
    const bool still = Distance(position, posOld) <= smallPosDiff && Angle(Heading(), dirOld) <= smallAngDiff;

    // The factors apply to squared distances, so 4 means twice as far and 3 about 1.73 times. If
    // the far distance were 20 m, a moving guard would redraw each frame up to 20 m, every third
    // up to about 34.6, every fifth up to 40 and every eleventh beyond. Without a player the
    // distance counts as zero.
    if (still || sqrDistance > 4 * sqrPlayerFarDistance) {
        return kIdleInterval;
    }
    if (sqrDistance > 3 * sqrPlayerFarDistance) {
        return kVeryFarInterval;
    }
    return sqrDistance > sqrPlayerFarDistance ? kFarInterval : 1;
}

Vec3 FieldOfView::DirFromAngle(float angle, bool angleIsGlobal) const
{
    // Angle 0 points along +Z and 90 along +X, and the direction stays level whatever the pitch.
    const float radians = glm::radians(angleIsGlobal ? angle : angle + GetTransform().Euler().y);
    return {std::sin(radians), 0, std::cos(radians)};
}

FieldOfView::ViewCastInfo FieldOfView::ViewCast(float globalAngle) const
{
    const Vec3 tmpDir = DirFromAngle(globalAngle, true);
    const Ray ray(GetTransform().Position(), tmpDir);
    const std::optional<RayHit> hit = Physics::CastRay(ray, viewRadius, obstacleMask);
    // A ray that hits nothing ends at viewRadius, which gives the open part of the cone its round
    // rim.
    const float distance = hit ? hit->distance : viewRadius;
    return {.hit = hit.has_value(), .point = ray.PointAt(distance), .dst = distance, .angle = globalAngle};
}

bool FieldOfView::IsEdgeBetween(const ViewCastInfo& one, const ViewCastInfo& other) const
{
    return one.hit != other.hit || std::abs(one.dst - other.dst) > edgeDstThreshold;
}

// Halves the gap between two disagreeing rays, keeping low on the side that looks like the first.
// With rays at 10 and 20 degrees and a corner at 13, it tries 15, 12.5 and 13.75, which leaves the
// corner between 12.5 and 13.75.
FieldOfView::EdgeInfo FieldOfView::FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const
{
    EdgeInfo edge;
    float low = minViewCast.angle;
    float high = maxViewCast.angle;
    for (int iteration = 0; iteration < edgeResolveIterations; ++iteration) {
        const ViewCastInfo middle = ViewCast((low + high) / 2);
        if (IsEdgeBetween(minViewCast, middle)) {
            high = middle.angle;
            edge.pointB = middle.point;
            edge.distB = middle.dst;
        } else {
            low = middle.angle;
            edge.pointA = middle.point;
            edge.distA = middle.dst;
        }
    }
    return edge;
}

void FieldOfView::DrawFieldOfView()
{
    int count = 0;
    const float firstAngle = GetTransform().Euler().y - viewAngle / 2;
    ViewCastInfo previous;
    for (int step = 0; step <= stepCount; ++step) {
        const ViewCastInfo cast = ViewCast(firstAngle + stepAngleSize * static_cast<float>(step));
        if (step > 0 && IsEdgeBetween(previous, cast)) {
            const EdgeInfo edge = FindEdge(previous, cast);
            // A zero point stands for a side the search never moved. The two points go in before
            // the new ray to keep the order of angles that BuildMesh relies on.
            if (edge.pointA != Vec3()) {
                AddViewPoint(count, edge.pointA, edge.distA);
            }
            if (edge.pointB != Vec3()) {
                AddViewPoint(count, edge.pointB, edge.distB);
            }
        }
        AddViewPoint(count, cast.point, cast.dst);
        previous = cast;
    }
    BuildMesh(count);
}

void FieldOfView::AddViewPoint(int& count, Vec3 point, float distance)
{
    // Points beyond the buffer are dropped, so count never exceeds what BuildMesh can index.
    if (viewPoints.HasIndex(count)) {
        viewPoints[count] = point;
        distancePercent[count] = distance / viewRadius;
        ++count;
    }
}

void FieldOfView::BuildMesh(int count)
{
    // The points are in world space, but the mesh hangs on this transform and moves with it
    // between redraws.
    const Mat4 toLocal = glm::inverse(GetTransform().Matrix());
    std::ranges::fill(meshVertices, Vec3());
    std::ranges::fill(meshUVs, Vec2());
    std::ranges::fill(meshTriangles, 0);
    for (int point = 0; point < count; ++point) {
        meshVertices[point + 1] = TransformPoint(toLocal, viewPoints[point]);
        // The material reads from the texture coordinates how far out a point lies.
        meshUVs[point + 1] = Vec2(distancePercent[point]);
    }
    // The first index of each triangle stays 0 from the fill, which is the tip. Four points give
    // 0-1-2, 0-2-3 and 0-3-4; the unused triangles remain 0-0-0 and cover no area.
    for (int triangle = 0; triangle + 2 <= count; ++triangle) {
        meshTriangles[3 * triangle + 1] = triangle + 1;
        meshTriangles[3 * triangle + 2] = triangle + 2;
    }

    MeshData& fan = viewMesh->Edit();
    fan.Clear();
    for (int vertex = 0; vertex < meshVertices.Count(); ++vertex) {
        fan.AddVertex({.position = meshVertices[vertex], .uv = meshUVs[vertex]});
    }
    fan.indices.assign(meshTriangles.begin(), meshTriangles.end());
}

}  // namespace nightjar
