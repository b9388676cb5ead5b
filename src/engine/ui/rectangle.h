#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/placing.h"

#include <array>

namespace nightjar {

/// The transform of a piece of the interface: an area that is placed and sized by its parent's.
///
/// Its pivot is its local origin. The anchored position runs from its anchors to its pivot, and its size is that of
/// the anchors plus its own size. Writing any of the world, local and anchored positions changes the other two at
/// once, on inactive objects and templates too. `Keep::Local` keeps the anchored position.
class Rectangle : public Transform {
public:
    /// A fault if the object has a plain transform.
    static Rectangle& Of(const Component& component);
    static Rectangle& Of(const Object& object);

    Vec2 AnchoredPosition() const { return at; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, at.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({at.x, y}); }

    Vec2 Size() const { return bounds.Size(); }
    float Width() const { return bounds.Width(); }
    float Height() const { return bounds.Height(); }
    void SetSize(Vec2 newSize);
    /// How much larger it is than its anchors: the same as `Size` unless it stretches.
    Vec2 OwnSize() const { return size; }
    void SetOwnSize(Vec2 newSize);

    // These three keep the anchored position and the own size, so the area moves.
    Vec2 AnchorMin() const { return anchor.min; }
    Vec2 AnchorMax() const { return anchor.max; }
    Vec2 Pivot() const { return pivot.share; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMax(Vec2 max) { SetAnchors(anchor.min, max); }
    void SetPivot(Vec2 share);

    /// Its area in its own space.
    const Rect& LocalRect() const { return bounds; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const { return PointToWorld(Vec3(bounds.Center(), 0)); }

    /// Where a point of the screen lies in its own space. None outside a canvas, and when it is seen edge on.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;

    Tween TweenAnchoredPosition(Vec2 to, float seconds);
    Tween TweenAnchoredX(float to, float seconds);
    Tween TweenAnchoredY(float to, float seconds);
    Tween TweenOwnSize(Vec2 to, float seconds);
    Tween TweenAnchorMax(Vec2 to, float seconds);

    static void Describe(Type<Rectangle>& type);

private:
    void OnBuilt() override;
    void OnParentChanged() override;
    void OnLocalPositionSet() override;

    /// The anchors in the parent's space.
    Rect AnchorArea() const;
    void Place();
    void ApplyInset(const Insets& gaps);

    Anchors anchor;
    Spot pivot;
    Vec2 at;
    Vec2 size;
    std::optional<Insets> inset;  // content's way to give `at` and `size` along the axes that stretch
    Rect bounds;
};

}  // namespace nightjar
