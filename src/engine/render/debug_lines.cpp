/*
 * Holds timed line segments in the one shared instance and, when a frame is drawn, turns each into
 * a thin quad that faces along the view. Adding is ignored while lines are hidden, so the list
 * then stays empty.
 */
#include "engine/render/debug_lines.h"

#include "engine/content/content.h"
#include "engine/scene/time.h"

namespace nightjar {

void DebugLines::SetShown(bool shown)
{
    Instance().shown = shown;
    Instance().lines.clear();
}

void DebugLines::Add(Vec3 from, Vec3 to, Color color, float seconds)
{
    if (Instance().shown) {
        Instance().lines.push_back({from, to, color, Time::Now() + seconds});
    }
}

void DebugLines::Submit(DrawList& list) const
{
    constexpr float kHalfWidth = 0.02f;  // metres
    if (lines.empty()) {
        return;
    }
    const Material& material = *Content::Load<Material>("materials/on_top");
    list.BeginSource({});
    for (const Line& line : lines) {
        const Vec3 side = Normalized(Cross(line.to - line.from, list.GetViewpoint().Forward())) * kHalfWidth;
        const auto corner = [&](Vec3 position) { return Vertex{.position = position, .color = line.color}; };
        list.AddQuads(std::array{corner(line.from - side), corner(line.from + side), corner(line.to + side),
                                 corner(line.to - side)},
                      material);
    }
}

void DebugLines::Expire()
{
    // Equality counts as over: a line added with 0 seconds lasts until the next call, even if
    // scaled time has stood still.
    std::erase_if(lines, [](const Line& line) { return line.until <= Time::Now(); });
}

}  // namespace nightjar
