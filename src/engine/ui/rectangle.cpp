/*
 * Keeps a rectangle's local position and bounds in step with its parent's bounds. The anchors,
 * pivot, `at` and `size` are what is stored; Place derives the rest from them and hands a change
 * of bounds down to the children. Setters change a stored value and then call Place, whereas
 * OnLocalPositionSet works backwards from a position to `at`.
 */
#include "engine/ui/rectangle.h"

#include "engine/ui/canvas.h"

namespace nightjar {

NIGHTJAR_CLASS(Rectangle);

void Rectangle::Describe(Type<Rectangle>& type)
{
    type.Extends<Transform>();
    type.Field("anchor", &Rectangle::anchor);
    type.Field("pivot", &Rectangle::pivot);
    type.Field("at", &Rectangle::at);
    type.Field("size", &Rectangle::size);
    type.Field("inset", &Rectangle::inset);
    type.Shorthand("anchor");
}

Rectangle& Rectangle::Of(const Component& component)
{
    return Of(component.GetObject());
}

Rectangle& Rectangle::Of(const Object& object)
{
    auto* rectangle = dynamic_cast<Rectangle*>(&object.GetTransform());
    if (!rectangle) {
        throw Fault(object.Path() + " has no Rectangle");
    }
    return *rectangle;
}

void Rectangle::SetAnchoredPosition(Vec2 position)
{
    at = position;
    Place();
}

void Rectangle::SetSize(Vec2 newSize)
{
    // Place adds the anchors' size back. Stretched across a parent 400 wide, a width of 300 is
    // stored as -100, so it is this difference that survives when the parent is resized.
    SetOwnSize(newSize - AnchorArea().Size());
}

void Rectangle::SetOwnSize(Vec2 newSize)
{
    size = newSize;
    Place();
}

void Rectangle::SetAnchors(Vec2 min, Vec2 max)
{
    anchor = {min, max};
    Place();
}

void Rectangle::SetPivot(Vec2 share)
{
    pivot.share = share;
    Place();
}

std::array<Vec3, 4> Rectangle::WorldCorners() const
{
    const auto corner = [this](Vec2 share) { return PointToWorld(Vec3(bounds.PointAt(share), 0)); };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

std::optional<Vec2> Rectangle::ScreenToLocal(Vec2 screenPoint) const
{
    const Ref<Canvas> canvas = GetInParents<Canvas>();
    return canvas ? canvas->ScreenToLocal(screenPoint, *this) : std::nullopt;
}

Tween Rectangle::TweenAnchoredPosition(Vec2 to, float seconds)
{
    return TweenValue(this, [this] { return at; }, [this](Vec2 value) { SetAnchoredPosition(value); }, to, seconds);
}

Tween Rectangle::TweenAnchoredX(float to, float seconds)
{
    // The setter reads the current `at.y` at each step, so tweens of x and y can run side by side.
    return TweenValue(this, [this] { return at.x; }, [this](float value) { SetAnchoredX(value); }, to, seconds);
}

Tween Rectangle::TweenAnchoredY(float to, float seconds)
{
    return TweenValue(this, [this] { return at.y; }, [this](float value) { SetAnchoredY(value); }, to, seconds);
}

Tween Rectangle::TweenOwnSize(Vec2 to, float seconds)
{
    return TweenValue(this, [this] { return size; }, [this](Vec2 value) { SetOwnSize(value); }, to, seconds);
}

Tween Rectangle::TweenAnchorMax(Vec2 to, float seconds)
{
    return TweenValue(this, [this] { return anchor.max; }, [this](Vec2 value) { SetAnchorMax(value); }, to, seconds);
}

void Rectangle::OnBuilt()
{
    Transform::OnBuilt();
    if (inset) {
        // Has to come before Place, which reads only `at` and `size`. The inset is emptied as it
        // is used, so it cannot overwrite later changes.
        ApplyInset(*std::exchange(inset, std::nullopt));
    }
    Place();
}

void Rectangle::OnParentChanged()
{
    Place();
}

void Rectangle::OnLocalPositionSet()
{
    // Place's equation solved for `at`: with the anchor point at (100, 50), a local position of
    // (130, 50) gives (30, 0). The bounds do not depend on `at` and need no update.
    at = Vec2(LocalPosition()) - AnchorArea().PointAt(pivot.share);
}

Rect Rectangle::AnchorArea() const
{
    const auto* above = dynamic_cast<const Rectangle*>(Parent().Get());
    // Under a parent that is not a Rectangle the anchors play no part.
    return above ? Rect{above->bounds.PointAt(anchor.min), above->bounds.PointAt(anchor.max)} : Rect{};
}

void Rectangle::Place()
{
    const Rect area = AnchorArea();
    // The pivot's share picks a point of the anchor area, and `at` is added to it. Depth is left
    // as it was.
    const Vec3 position(area.PointAt(pivot.share) + at, LocalPosition().z);
    if (position != LocalPosition()) {
        PlaceLocally(position);
    }

    const Vec2 fullSize = area.Size() + size;
    // The pivot is the origin: a size of (200, 100) with pivot (0.5, 0) spans (-100, 0) to (100,
    // 100).
    const Rect newBounds = Rect::FromCorner(-fullSize * pivot.share, fullSize);
    // Children are placed by these bounds alone, so a mere move stops here. Otherwise the change
    // runs down until bounds stay equal or a child is not a Rectangle.
    if (newBounds == bounds) {
        return;
    }
    bounds = newBounds;
    for (Transform* child : Children()) {
        if (auto* rectangle = dynamic_cast<Rectangle*>(child)) {
            rectangle->Place();
        }
    }
}

void Rectangle::ApplyInset(const Insets& gaps)
{
    for (int axis = 0; axis < 2; ++axis) {
        // An axis whose anchors coincide has nothing to stretch along and keeps its `at` and
        // `size`.
        if (anchor.min[axis] != anchor.max[axis]) {
            size[axis] = -gaps.Total()[axis];
            // Gaps of 10 and 20 with pivot 0.5 give size -30 and `at` -5. In a parent 400 wide the
            // pivot lies at 195 and the width is 370, so the edges fall at 10 and 380.
            at[axis] = LerpUnclamped(gaps.low[axis], -gaps.high[axis], pivot.share[axis]);
        }
    }
}

}  // namespace nightjar
