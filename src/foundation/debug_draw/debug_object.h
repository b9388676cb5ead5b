#pragma once

#include "engine/scene/object.h"
#include "foundation/debug_draw/debug_style.h"

namespace nightjar::inline Zantric {

/// One end of a debug shape: a point in the world, a transform, or `{transform, localPoint}`. With a transform that is
/// already gone, the point counts as one in the world.
struct DebugAnchor {
    DebugAnchor() = default;
    DebugAnchor(Vec3 point) : point(point) {}
    DebugAnchor(Transform& node, Vec3 point = {}) : node(node), point(point), local(true) {}
    DebugAnchor(Ref<Transform> node, Vec3 point = {}) : node(node), point(point), local(node) {}

    bool IsLost() const { return local && !node; }
    Vec3 AsPoint() const { return local ? node->PointToWorld(point) : point; }
    Vec3 AsDirection() const { return local ? node->DirectionToWorld(point) : point; }

    Ref<Transform> node;
    Vec3 point;
    bool local = false;
};

/// A shape that `DDraw` shows every frame until its time is up or its transform is destroyed.
struct DebugObject {
    enum class DType { Point, Line, Arrow, Direction };

    void Create(DType dtype, float existTime);
    /// Draws it for this frame. Returns false instead when it is over.
    bool Update(float delta);

    DType type = DType::Point;
    Color color;
    DebugAnchor from;
    DebugAnchor to;       // for a direction, that direction
    float timeLeft = -1;  // scaled seconds

private:
    void DrawPoint() const;
    void DrawLine() const;
    void DrawArrow() const;
    void DrawDirection() const;
    void DrawShaftAndHead(Vec3 start, Vec3 tip, float headLength, float cavity) const;
};

}  // namespace nightjar::inline Zantric
