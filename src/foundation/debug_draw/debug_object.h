#pragma once

#include "engine/scene/object.h"
#include "foundation/debug_draw/debug_style.h"

namespace nightjar::inline Zantric {

/// One end of a debug shape, as a caller gives it: a point in the world, a transform, or `{transform, localPoint}`.
struct DebugAnchor {
    DebugAnchor() = default;
    DebugAnchor(Vec3 point) : point(point) {}
    DebugAnchor(Transform& node, Vec3 point = {}) : node(node), point(point) {}
    DebugAnchor(Ref<Transform> node, Vec3 point = {}) : node(node), point(point) {}

    Ref<Transform> node;
    Vec3 point;
};

/// A shape that `DDraw` shows every frame until its time is up or a transform that it is tied to is destroyed.
struct DebugObject {
    enum class DType { Point, Line, Arrow, Direction };

    void Create(DType dtype, float existTime);
    /// Draws it for this frame. Returns false instead when it is over.
    bool Update(float delta);

    DType type = DType::Point;
    Color color;
    bool localFrom = false;  // `fromPos` is a point of `from`
    bool localTo = false;    // `toPos` is a point of `to`, or for a direction a direction in its axes
    Ref<Transform> from;
    Ref<Transform> to;
    Vec3 fromPos;
    Vec3 toPos;           // for a direction, that direction
    float timeLeft = -1;  // scaled seconds

private:
    Vec3 Start() const { return localFrom ? from->PointToWorld(fromPos) : fromPos; }
    Vec3 End() const { return localTo ? to->PointToWorld(toPos) : toPos; }

    void DrawPoint() const;
    void DrawLine() const;
    void DrawArrow() const;
    void DrawDirection() const;
    void DrawShaftAndHead(Vec3 start, Vec3 tip, float headLength, float cavity) const;
};

}  // namespace nightjar::inline Zantric
