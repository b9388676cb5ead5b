#pragma once

#include "engine/math/vector.h"
#include "engine/render/vertex.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace nightjar {

class Mesh;
class MeshRenderer;

/// Shows how far someone sees: a flat fan, cut short by walls and refined at their corners. It decides nothing; the
/// seeing is done by a targeting component.
///
/// A fan that stands still or is far from the hero is redrawn only every few frames.
class FieldOfView : public Component {
public:
    struct ViewCastInfo {
        bool hit = false;
        Vec3 point;
        float dst = 0;
        float angle = 0;
    };

    /// The points found on either side of a corner. One that was not found is zero.
    struct EdgeInfo {
        Vec3 pointA;
        Vec3 pointB;
        float distA = 0;
        float distB = 0;
    };

    /// While set, every fan counts the hero as near.
    static inline bool ignorePlayerDistance = false;

    /// `angle` is the whole opening in degrees, 360 for a circle. Nothing is drawn before this.
    void Init(float distance, float angle);
    float ViewRadius() const { return viewRadius; }
    float ViewAngle() const { return viewAngle; }
    Ref<MeshRenderer> ViewMeshFilter() const { return viewMeshFilter; }

    Vec3 DirFromAngle(float angle, bool angleIsGlobal) const;
    ViewCastInfo ViewCast(float globalAngle) const;
    EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const;

    static void Describe(Type<FieldOfView>& type);

private:
    static constexpr float sqrPlayerFarDistance = 25 * 25;  // square metres
    static constexpr float smallPosDiff = 0.001f;           // metres
    static constexpr float smallAngDiff = 0.01f;            // degrees

    void OnAfterFrame() override;
    Vec3 Heading() const;
    int FramesBetweenRedraws() const;
    bool IsEdgeBetween(const ViewCastInfo& one, const ViewCastInfo& other) const;
    void DrawFieldOfView();
    /// A point beyond the arrays' room is left out, which no one would see.
    void AddViewPoint(int& count, Vec3 point, float distance);
    void BuildMesh(int count);

    float viewRadius = 0;
    float viewAngle = 0;
    LayerMask obstacleMask;
    float meshResolution = 0.5f;  // rays a degree
    int edgeResolveIterations = 5;
    float edgeDstThreshold = 0.5f;  // neighbouring hits further apart than this have a corner between them
    Ref<MeshRenderer> viewMeshFilter;

    Ref<Mesh> viewMesh;
    bool initted = false;
    int stepCount = 0;
    float stepAngleSize = 0;
    // Made once by `Init`, and filled anew by every redraw.
    List<Vec3> viewPoints;        // the outline, in the world
    List<float> distancePercent;  // how far out each of those lies: 0 at him, 1 at the full reach
    List<Vec3> meshVertices;      // the apex, then the outline in its own space; those left over are zero
    List<Vec2> meshUVs;
    List<VertexIndex> meshTriangles;  // a fan round the apex; those left over are zero
    Vec3 dirOld;
    Vec3 posOld;
    int rndFrameShift = 0;  // keeps the fans from all redrawing in one frame
};

}  // namespace nightjar
