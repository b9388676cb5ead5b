#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rectangle.h"

namespace nightjar {

/// Lets a finger drag `content` about inside its parent, the viewport. The content glides on when it is let go,
/// resists being pulled past an end and springs back. It moves in real time, so also while the game is paused.
class ScrollView : public Component, public DragListener {
public:
    Rectangle& Contents() const { return *content; }
    Rectangle& Viewport() const { return Rectangle::Of(*content->Parent()); }

    /// On each axis, 0 with the content's left or bottom end in view and 1 with the other; beyond that past an end.
    Vec2 ScrollShare() const;
    /// Also ends a glide.
    void SetScrollShare(Vec2 share);
    Tween TweenScrollShare(Vec2 to, float seconds);

    /// Of the content, in the viewport's units per second.
    Vec2 Velocity() const { return velocity; }
    void StopGliding() { velocity = {}; }

    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    /// A finger catches content that is moving fast, and taps nothing in it.
    bool DragsAtOnce() const override;

    static void Describe(Type<ScrollView>& type);

protected:
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    struct Grip {
        int pointerId = 0;
        Vec2 offset;  // from the pointer to where the content would be without resistance
        Vec2 lastPosition;
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The anchored positions at which the content covers the viewport.
    Rect Range() const;
    void Glide(float seconds);

    Ref<Rectangle> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float speedKept = 0.135f;  // the share of a glide's speed that is left after a second
    float springTime = 0.1f;   // seconds
    std::optional<Grip> grip;
    Vec2 velocity;
};

}  // namespace nightjar
