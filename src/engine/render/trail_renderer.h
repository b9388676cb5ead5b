#pragma once

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/render/renderer.h"

#include <deque>

namespace nightjar {

/// A ribbon that follows its object, faces the camera and fades behind. Its colours and width run from the head, at
/// 0, to the tail, at 1; so does its u, while v runs across.
class TrailRenderer : public Renderer {
public:
    /// Forgets the way so far, as after a jump to another place.
    void Clear() { points.clear(); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    static void Describe(Type<TrailRenderer>& type);

    Gradient colors{{{0, Color::White}, {1, Color::White.WithAlpha(0)}}};
    float time = 0.3f;   // scaled seconds that a point lasts
    float width = 0.2f;  // metres, whatever the object's scale
    Curve taper = Curve::Linear({{0, 1}, {1, 0}});
    bool emitting = true;

private:
    struct Point {
        Vec3 position;
        double born;
    };

    void OnEnable() override;
    void OnAfterFrame() override;
    std::string_view DefaultMaterial() const override { return "materials/transparent"; }

    float spacing = 0.1f;      // metres between points, at the least
    std::deque<Point> points;  // the head first
    std::vector<Vertex> vertices;
    std::vector<VertexIndex> indices;
};

}  // namespace nightjar
