/*
 * Turns each draw call into a timed record on the live `DDraw`, then ages, draws and discards
 * those records in `OnAfterFrame`. The kinds of shape differ in how they fill the second end, and
 * all go through `DrawSomething`. Number curves are kept apart from the shapes and do not expire.
 */
#include "foundation/debug_draw/ddraw.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(DDraw);

void DDraw::Describe(Type<DDraw>& type)
{
    type.Field("curves", &DDraw::curves);
}

void DDraw::NumberCurves::Describe(Type<NumberCurves>& type)
{
    type.Field("owner", &NumberCurves::owner);
    type.Field("curves", &NumberCurves::curves);
}

void DDraw::DrawLine(Ref<Transform> from, Vec3 fromPos, Ref<Transform> to, Vec3 toPos, Color color, float existTime)
{
    DrawSomething(DType::Line, from, fromPos, to, toPos, color, existTime);
}

void DDraw::DrawArrow(Ref<Transform> from, Vec3 fromPos, Ref<Transform> to, Vec3 toPos, Color color, float existTime)
{
    DrawSomething(DType::Arrow, from, fromPos, to, toPos, color, existTime);
}

void DDraw::DrawPoint(Ref<Transform> from, Vec3 fromPos, Color color, float existTime)
{
    DrawSomething(DType::Point, from, fromPos, nullptr, Vec3(), color, existTime);
}

void DDraw::DrawDirection(Vec3 direction, Ref<Transform> from, Vec3 fromShift, bool local, Color color, float existTime)
{
    // Passing `from` again as the second end puts the direction in its axes; null leaves it in the
    // world's. Unit length here lets the style alone set the arrow's length.
    DrawSomething(DType::Direction, from, fromShift, local ? from : nullptr, Normalized(direction), color, existTime);
}

void DDraw::DrawSomething(DType dtype, Ref<Transform> from, Vec3 fromPos, Ref<Transform> to, Vec3 toPos, Color color,
                          float existTime)
{
    DDraw* drawer = Instance().Get();
    if (!drawer || drawer->objects.Count() >= kMostObjects) {
        return;
    }
    DebugObject& added = drawer->objects.emplace_back();
    added.Create(dtype, existTime);
    added.color = color;
    // Remembers that a transform was given, so that `Update` can tell an end whose transform has
    // since died from one that never had any.
    added.localFrom = static_cast<bool>(from);
    added.from = from;
    added.fromPos = fromPos;
    added.localTo = static_cast<bool>(to);
    added.to = to;
    added.toPos = toPos;
}

void DDraw::OnAfterFrame()
{
    // `Update` also draws, so it must run just once per shape here.
    std::erase_if(objects, [delta = Time::Delta()](DebugObject& object) { return !object.Update(delta); });
}

void DDraw::ControlNumber(Ref<Component> component, float number, int index, bool timeSinceStartup)
{
    constexpr float kKeySpacing = 0.01f;

    DDraw* drawer = Instance().Get();
    if (!drawer) {
        return;
    }
    const int id = drawer->GetNumberCurveID(component);
    NumberCurves& entry = id >= 0 ? drawer->curves[id] : drawer->curves.emplace_back(component);
    // Fills the gap up to `index` with curves of one key at (0, 0), so `keys.back()` exists:
    // without real time, the first number lands at 0.01 and the next at 0.02.
    while (entry.curves.Count() <= index) {
        entry.curves.push_back({Vec2()});
    }
    List<Vec2>& keys = entry.curves[index];
    const float time = timeSinceStartup ? static_cast<float>(Time::RealNow()) : keys.back().x + kKeySpacing;
    keys.emplace_back(time, number);
}

int DDraw::GetNumberCurveID(Ref<Component> component) const
{
    const auto found =
        std::ranges::find_if(curves, [&](const NumberCurves& entry) { return entry.owner == component; });
    return found == curves.end() ? -1 : static_cast<int>(found - curves.begin());
}

}  // namespace nightjar::inline Zantric
