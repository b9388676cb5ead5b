#pragma once

#include "foundation/debug_draw/debug_object.h"
#include "foundation/debug_draw/drawing_raycasts.h"
#include "foundation/singletons/singleton_mono.h"

namespace nightjar::inline Zantric {

/// Keeps timed debug shapes, and draws them after each frame while `DebugLines` are shown. With none in the scenes,
/// nothing is recorded.
///
/// Each end is a `DebugAnchor`. After the ends may come a colour, a lifetime in scaled seconds, or both in that order;
/// without a colour a shape has its kind's, and without a lifetime it shows for one frame:
///
///     DDraw::DrawArrow(GetTransform(), noise.position, Color::Red, 2);
class DDraw : public SingletonMono<DDraw>, public DrawingRaycasts {
    using DType = DebugObject::DType;

    /// A default colour, and what a caller may add to it.
    struct Stroke {
        explicit Stroke(Color fallback, float existTime = DefaultLifetime()) : color(fallback), existTime(existTime) {}
        Stroke(Color /*fallback*/, Color color, float existTime = DefaultLifetime()) : Stroke(color, existTime) {}

        Color color;
        float existTime;
    };

public:
    using DebugObject = Zantric::DebugObject;

    /// A component's numbers over time.
    struct NumberCurves {
        static void Describe(Type<NumberCurves>& type);

        Ref<Component> owner;
        List<List<Vec2>> curves;  // keys, as (time, value)
    };

    /// Nothing expires while time stands still, so shapes beyond this many are dropped.
    static constexpr int kMostObjects = 4096;

    // What every form below comes to. An end tied to a transform that is alive follows it; `fromPos` and `toPos` are
    // then its own points, and otherwise points in the world.
    static void DrawLine(Ref<Transform> from, Vec3 fromPos, Ref<Transform> to, Vec3 toPos, Color color,
                         float existTime);
    static void DrawArrow(Ref<Transform> from, Vec3 fromPos, Ref<Transform> to, Vec3 toPos, Color color,
                          float existTime);
    static void DrawPoint(Ref<Transform> from, Vec3 fromPos, Color color, float existTime);
    /// An arrow of a fixed length from `from`'s point `fromShift`. If `local`, `direction` is in `from`'s axes.
    static void DrawDirection(Vec3 direction, Ref<Transform> from, Vec3 fromShift, bool local, Color color,
                              float existTime);

    static void DrawPoint(const DebugAnchor& at, auto... tail)
        requires std::constructible_from<Stroke, Color, decltype(tail)...>
    {
        const Stroke stroke(defaultColorPoint, tail...);
        DrawPoint(at.node, at.point, stroke.color, stroke.existTime);
    }

    static void DrawLine(const DebugAnchor& from, const DebugAnchor& to, auto... tail)
        requires std::constructible_from<Stroke, Color, decltype(tail)...>
    {
        const Stroke stroke(defaultColorLine, tail...);
        DrawLine(from.node, from.point, to.node, to.point, stroke.color, stroke.existTime);
    }

    static void DrawArrow(const DebugAnchor& from, const DebugAnchor& to, auto... tail)
        requires std::constructible_from<Stroke, Color, decltype(tail)...>
    {
        const Stroke stroke(defaultColorArrow, tail...);
        DrawArrow(from.node, from.point, to.node, to.point, stroke.color, stroke.existTime);
    }

    /// From a transform, the direction is in its axes and turns with it.
    static void DrawDirection(Vec3 direction, const DebugAnchor& from, auto... tail)
        requires std::constructible_from<Stroke, Color, decltype(tail)...>
    {
        const Stroke stroke(defaultColorDirection, tail...);
        DrawDirection(direction, from.node, from.point, true, stroke.color, stroke.existTime);
    }

    /// Adds a key to one of a component's curves: at the real time, or else a hundredth after the last.
    static void ControlNumber(Ref<Component> component, float number, int index = 0, bool timeSinceStartup = false);
    /// The component's place in `Curves`, or -1.
    int GetNumberCurveID(Ref<Component> component) const;

    const List<DebugObject>& Objects() const { return objects; }
    const List<NumberCurves>& Curves() const { return curves; }

    static void Describe(Type<DDraw>& type);

private:
    static void DrawSomething(DType dtype, Ref<Transform> from, Vec3 fromPos, Ref<Transform> to, Vec3 toPos,
                              Color color, float existTime);
    void OnAfterFrame() override;

    List<DebugObject> objects;
    List<NumberCurves> curves;
};

}  // namespace nightjar::inline Zantric
