/*
 * Moves the content by its anchored position, either under a finger or on its own. While a grip
 * exists, drags set the position and OnAfterFrame measures the resulting speed; once the grip is
 * gone, OnAfterFrame spends that speed in Glide. Range supplies the limits that dragging, gliding
 * and the scroll share all measure against.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/time.h"

namespace nightjar {
namespace {

constexpr float kRestingSpeed = 4;  // units a second
// Above this speed a new touch drags at once instead of waiting for the slack.
constexpr float kCatchingSpeed = 200;
// Content no further than this past an end is set onto it instead of springing.
constexpr float kRestingDistance = 0.1f;
constexpr float kSpeedMemory = 0.05f;  // seconds over which a drag's speed is averaged
constexpr float kStretch = 0.55f;      // how much of the first pull past an end the content follows

/// How far the content gives when it is pulled `pull` past an end: never as far as the viewport's `length`.
float Resisted(float pull, float length)
{
    // The absolute value keeps the sign of the pull. A pull of 100 in a viewport of 400 gives 55 *
    // 400 / 455, about 48.
    return length > 0 ? pull * kStretch * length / (std::abs(pull) * kStretch + length) : 0;
}

}  // namespace

NIGHTJAR_CLASS(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type)
{
    type.Field("content", &ScrollView::content).Required();
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("inertia", &ScrollView::inertia);
    type.Field("speedKept", &ScrollView::speedKept);
    type.Field("springTime", &ScrollView::springTime);
}

Vec2 ScrollView::ScrollShare() const
{
    const Rect range = Range();
    Vec2 share;
    for (int axis = 0; axis < 2; ++axis) {
        const float travel = range.Size()[axis];
        // Runs against the position, since moving the content up brings its bottom into view. With
        // a range of -600 to 0, position -150 gives 0.25. An axis without travel reports 0, which
        // avoids a division by zero.
        share[axis] = travel > 0 ? (range.max[axis] - content->AnchoredPosition()[axis]) / travel : 0;
    }
    return share;
}

void ScrollView::SetScrollShare(Vec2 share)
{
    const Vec2 wanted = Range().PointAt(1.0f - share);
    const Vec2 now = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? wanted.x : now.x, vertical ? wanted.y : now.y});
    StopGliding();
}

Tween ScrollView::TweenScrollShare(Vec2 to, float seconds)
{
    return TweenValue(
        this, [this] { return ScrollShare(); }, [this](Vec2 share) { SetScrollShare(share); }, to, seconds);
}

void ScrollView::OnDragBegin(const Pointer& pointer)
{
    // Starts from where the finger was before this frame's move, because OnDrag follows with the
    // present position. The move that began the drag thus counts, while earlier travel within the
    // slack is not made up.
    const std::optional<Vec2> point = Viewport().ScreenToLocal(pointer.position - pointer.delta);
    // A second finger cannot take over while one holds the content.
    if (point && !grip) {
        const Vec2 position = content->AnchoredPosition();
        grip = Grip{.pointerId = pointer.id, .offset = position - *point, .lastPosition = position};
        StopGliding();
    }
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    const std::optional<Vec2> point = Viewport().ScreenToLocal(pointer.position);
    if (!point || !grip || grip->pointerId != pointer.id) {
        return;
    }
    const Rect range = Range();
    // Worked out from the fixed offset and not from the present position, so resistance does not
    // build up from frame to frame.
    const Vec2 wanted = *point + grip->offset;
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) {
            const float allowed = Clamp(wanted[axis], range.min[axis], range.max[axis]);
            position[axis] = allowed + Resisted(wanted[axis] - allowed, Viewport().Size()[axis]);
        }
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnDragEnd(const Pointer& pointer)
{
    if (grip && grip->pointerId == pointer.id) {
        // The velocity is left alone, as it becomes the speed of the glide.
        grip.reset();
    }
}

bool ScrollView::DragsAtOnce() const
{
    return Length(velocity) > kCatchingSpeed;
}

void ScrollView::OnAfterFrame()
{
    const float seconds = Time::RealDelta();
    if (seconds <= 0) {
        return;
    }
    if (grip) {
        const Vec2 position = content->AnchoredPosition();
        const Vec2 moved = position - std::exchange(grip->lastPosition, position);
        // The weight depends on the frame's length: about 0.28 at 60 frames a second. A finger
        // that rests before it lifts lets the speed fade, so the content is not flung.
        velocity = Lerp(velocity, moved / seconds, 1 - std::exp(-seconds / kSpeedMemory));
    } else {
        Glide(std::min(seconds, Time::kLongestFrame));
    }
}

void ScrollView::OnDisable()
{
    // Without a grip the rest of a running drag is ignored, even if the view is enabled again.
    grip.reset();
    StopGliding();
}

Rect ScrollView::Range() const
{
    const Rect view = Viewport().LocalRect();
    const Vec2 scale = content->LocalScale();
    const Vec2 size = content->Size() * scale;
    // Content smaller than the viewport rests where its pivot says: at the top, for a list that hangs from there.
    const Vec2 spare = glm::max(view.Size() - size, Vec2());
    // The content's lower left corner in the viewport's space. For content 100 high in a view of
    // 400, the spare 300 counts as part of its size, so pivot 1 rests at the top and pivot 0 at
    // the bottom.
    const Vec2 corner = Vec2(content->LocalPosition()) - (size + spare) * content->Pivot();
    // Local and anchored positions shift by equal amounts, so the distance from corner to viewport
    // can be added straight to the anchored one.
    const Vec2 highest = content->AnchoredPosition() + view.min - corner;
    // Content 1000 high in a view of 400 has 600 of travel; content that fits has a single allowed
    // position.
    return {highest - glm::max(size - view.Size(), Vec2()), highest};
}

void ScrollView::Glide(float seconds)
{
    const Rect range = Range();
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) {
            continue;
        }
        // A reference into `velocity`, so what happens to the speed here carries over to the next
        // frame.
        float& speed = velocity[axis];
        const float allowed = Clamp(position[axis], range.min[axis], range.max[axis]);
        // The spring comes before the glide, so content that glides past an end is pulled back
        // even while it is still fast.
        if (std::abs(position[axis] - allowed) > kRestingDistance) {
            position[axis] = SmoothDamp(position[axis], allowed, speed, springTime, seconds);
        } else if (inertia && std::abs(speed) > kRestingSpeed) {
            // The power makes the slowing independent of the frame rate: with 0.135 kept per
            // second, half a second leaves about 0.37 of the speed.
            speed *= std::pow(speedKept, seconds);
            position[axis] += speed * seconds;
        } else {
            speed = 0;
            position[axis] = allowed;
        }
    }
    content->SetAnchoredPosition(position);
}

}  // namespace nightjar
