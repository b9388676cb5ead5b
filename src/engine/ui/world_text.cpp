/*
 * Draws lettering in the world by scaling font units down to world units.
 */
#include "engine/ui/world_text.h"

#include "engine/ui/painter.h"

namespace nightjar {

NIGHTJAR_CLASS(WorldText);

void WorldText::Describe(Type<WorldText>& type)
{
    type.Extends<Renderer>();
    DescribeLettering(type);
    type.Field("color", &WorldText::color);
    type.Field("pixelsPerUnit", &WorldText::pixelsPerUnit);
}

Tween WorldText::TweenAlpha(float to, float seconds)
{
    return TweenValue(this, [this] { return color.a; }, [this](float value) { color.a = value; }, to, seconds);
}

Bounds WorldText::WorldBounds() const
{
    // Divides by pixelsPerUnit just as Submit scales, so bounds and drawing agree: 200 units at
    // 100 per unit span 2 before the transform.
    const Rect& area = LayoutIn({}).area;
    return Bounds{Vec3(area.min / pixelsPerUnit, 0), Vec3(area.max / pixelsPerUnit, 0)}.Transformed(
        GetTransform().Matrix());
}

void WorldText::Submit(DrawList& list)
{
    // Text faded out by TweenAlpha leaves here without setting up a painter.
    if (color.a <= 0) {
        return;
    }
    Painter painter(list, MaterialToDraw(), GetTransform());
    painter.Enter(GetTransform());
    painter.Scale(1 / pixelsPerUnit);
    PaintIn(painter, {}, color);
    painter.Flush();
}

}  // namespace nightjar
