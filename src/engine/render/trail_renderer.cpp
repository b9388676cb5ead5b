/*
 * Records where the object has been, newest first, and turns that into a flat ribbon of triangles.
 * OnAfterFrame adds or moves the head and trims the tail by age; WorldBounds and Submit only read
 * the points it leaves. Enabling starts from an empty trail, so no ribbon stretches from where the
 * object was when disabled.
 */
#include "engine/render/trail_renderer.h"

#include "engine/scene/time.h"

namespace nightjar {

NIGHTJAR_CLASS(TrailRenderer);

void TrailRenderer::Describe(Type<TrailRenderer>& type)
{
    type.Extends<Renderer>();
    type.Field("colors", &TrailRenderer::colors);
    type.Field("time", &TrailRenderer::time);
    type.Field("width", &TrailRenderer::width);
    type.Field("taper", &TrailRenderer::taper);
    type.Field("emitting", &TrailRenderer::emitting);
    type.Field("spacing", &TrailRenderer::spacing);
}

void TrailRenderer::OnEnable()
{
    Renderer::OnEnable();
    Clear();
}

void TrailRenderer::OnAfterFrame()
{
    if (emitting) {
        // The head moves along with the object until it is far enough from the last point to stay.
        if (points.size() > 1 && Distance(points[0].position, points[1].position) < spacing) {
            // With a spacing of 0.1 and steps of 0.04 from 0, the heads at 0.04 and 0.08 are
            // replaced in turn, while the one at 0.12 stays and the next goes in front of it.
            points.pop_front();
        }
        points.push_front({GetTransform().Position(), Time::Now()});
    }

    const double oldest = Time::Now() - time;
    // The last point goes only once the one before it is too old as well. That leaves the cut-off
    // between the two, so the divisor below is above zero.
    while (points.size() > 1 && points[points.size() - 2].born <= oldest) {
        points.pop_back();
    }
    if (points.size() > 1 && points.back().born < oldest) {
        // The tail slides, rather than jumping from point to point.
        const Point& next = points[points.size() - 2];
        const auto share = static_cast<float>((oldest - points.back().born) / (next.born - points.back().born));
        points.back() = {Lerp(points.back().position, next.position, share), oldest};
    }
}

Bounds TrailRenderer::WorldBounds() const
{
    std::optional<Bounds> bounds;
    for (const Point& point : points) {
        Include(bounds, Bounds::FromCenter(point.position, Vec3(width)));
    }
    return bounds.value_or(Bounds::FromCenter(GetTransform().Position(), {}));
}

void TrailRenderer::Submit(DrawList& list)
{
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += Distance(points[i - 1].position, points[i].position);
    }
    // This also catches a trail of no points or one, and keeps the division by the length below
    // from being one by zero.
    if (length <= kTinyLength) {
        return;
    }

    vertices.clear();
    indices.clear();
    float along = 0;
    for (VertexIndex i = 0; i < points.size(); ++i) {
        const Vec3 position = points[i].position;
        const Vec3 before = points[i > 0 ? i - 1 : i].position;
        const Vec3 after = points[i + 1 < points.size() ? i + 1 : i].position;
        along += Distance(before, position) / length;
        const Vec3 across = Normalized(Cross(after - before, list.GetViewpoint().Forward()));
        const Vec3 side = across * (width * taper.Evaluate(along) * 0.5f);
        const Color color = colors.Evaluate(along);
        vertices.push_back({.position = position - side, .uv = {along, 0}, .color = color});
        vertices.push_back({.position = position + side, .uv = {along, 1}, .color = color});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, so for i = 1 the triangles are 0, 1, 3 and 0,
            // 3, 2.
            indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
        }
    }
    list.AddTriangles(vertices, indices, MaterialToDraw());
}

}  // namespace nightjar
