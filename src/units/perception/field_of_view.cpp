#include "units/perception/field_of_view.h"

#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"

namespace nightjar {

namespace {

constexpr float kSqrPlayerFarDistance = 25 * 25;
constexpr float kSmallPosDiff = 0.001f;  // metres
constexpr float kSmallAngDiff = 0.01f;   // degrees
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
    rndFrameShift = Random::Range(0, kFramePhases);
    stepCount = std::max(RoundToInt(viewAngle * meshResolution), 1);
    stepAngleSize = viewAngle / static_cast<float>(stepCount);
}

void FieldOfView::OnAfterFrame()
{
    if (!initted) {
        return;
    }
    if ((Time::Frame() + rndFrameShift) % FramesBetweenRedraws() == 0) {
        DrawFieldOfView();
    }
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
    const bool still = Distance(position, posOld) <= kSmallPosDiff && Angle(Heading(), dirOld) <= kSmallAngDiff;

    if (still || sqrDistance > 4 * kSqrPlayerFarDistance) {
        return kIdleInterval;
    }
    if (sqrDistance > 3 * kSqrPlayerFarDistance) {
        return kVeryFarInterval;
    }
    return sqrDistance > kSqrPlayerFarDistance ? kFarInterval : 1;
}

Vec3 FieldOfView::DirFromAngle(float angle, bool angleIsGlobal) const
{
    const float radians = glm::radians(angleIsGlobal ? angle : angle + GetTransform().Euler().y);
    return {std::sin(radians), 0, std::cos(radians)};
}

FieldOfView::ViewCastInfo FieldOfView::ViewCast(float globalAngle) const
{
    const Ray ray(GetTransform().Position(), DirFromAngle(globalAngle, true));
    const std::optional<RayHit> hit = Physics::CastRay(ray, viewRadius, obstacleMask);
    const float distance = hit ? hit->distance : viewRadius;
    return {.hit = hit.has_value(), .point = ray.PointAt(distance), .dst = distance, .angle = globalAngle};
}

bool FieldOfView::IsEdgeBetween(const ViewCastInfo& one, const ViewCastInfo& other) const
{
    return one.hit != other.hit || std::abs(one.dst - other.dst) > edgeDstThreshold;
}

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
    MeshData& fan = viewMesh->Edit();
    fan.Clear();
    const VertexIndex apex = fan.AddVertex({});
    const Mat4 toLocal = glm::inverse(GetTransform().Matrix());
    // The material reads from the texture coordinates how far out a point lies.
    const auto addViewPoint = [&](Vec3 point, float distance) {
        const VertexIndex added =
            fan.AddVertex({.position = TransformPoint(toLocal, point), .uv = Vec2(distance / viewRadius)});
        if (added > apex + 1) {
            fan.AddTriangle(apex, added - 1, added);
        }
    };

    const float firstAngle = GetTransform().Euler().y - viewAngle / 2;
    ViewCastInfo previous;
    for (int step = 0; step <= stepCount; ++step) {
        const ViewCastInfo cast = ViewCast(firstAngle + stepAngleSize * static_cast<float>(step));
        if (step > 0 && IsEdgeBetween(previous, cast)) {
            const EdgeInfo edge = FindEdge(previous, cast);
            if (edge.pointA != Vec3()) {
                addViewPoint(edge.pointA, edge.distA);
            }
            if (edge.pointB != Vec3()) {
                addViewPoint(edge.pointB, edge.distB);
            }
        }
        addViewPoint(cast.point, cast.dst);
        previous = cast;
    }
}

}  // namespace nightjar
