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

void DDraw::DrawDirection(Vec3 direction, const DebugAnchor& from, bool local, Color color, float existTime)
{
    const DebugAnchor along(local ? from.node : nullptr, Normalized(direction));
    DrawSomething(DType::Direction, from, along, Stroke(color, existTime));
}

void DDraw::DrawSomething(DType dtype, const DebugAnchor& from, const DebugAnchor& to, Stroke stroke)
{
    DDraw* drawer = Instance().Get();
    if (drawer && drawer->objects.Count() < kMostObjects) {
        drawer->objects.push_back({dtype, stroke.color, from, to, stroke.existTime});
    }
}

void DDraw::OnAfterFrame()
{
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
