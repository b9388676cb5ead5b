/*
 * Builds each of the transform's tweens from a getter, a setter and an end value, or from a motion
 * of its own. Plain tweens go through TweenValue, which reads the start value only when the tween
 * begins, not when the method is called. Axis tweens write one component into a freshly read
 * vector. Punches and shakes instead hand over a writer that swaps one offset for the next, so
 * they ride on whatever else moves the transform.
 */
#include "engine/math/spline.h"
#include "engine/scene/transform.h"

namespace nightjar {

namespace {

/// A value of a transform that can be read and written.
template <class Value>
struct Property {
    Value (Transform::*get)() const;
    void (Transform::*set)(Value);
};

constexpr Property<Vec3> kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property<Vec3> kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property<Vec3> kEuler{&Transform::Euler, &Transform::SetEuler};
constexpr Property<Vec3> kLocalEuler{&Transform::LocalEuler, &Transform::SetLocalEuler};
// The value type picks the way between the ends: a Quat goes by slerp, while the Euler properties
// above go number by number.
constexpr Property<Quat> kRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Property<Quat> kLocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

template <class Value>
Tween TweenWhole(Transform* transform, Property<Value> property, Value to, float seconds)
{
    // Binds the transform by plain pointer, which StartTween allows because the same transform is
    // the target.
    return TweenValue(transform, std::bind_front(property.get, transform), std::bind_front(property.set, transform), to,
                      seconds);
}

Tween TweenAxis(Transform* transform, Property<Vec3> property, float Vec3::* axis, float to, float seconds)
{
    const auto get = [=] { return (transform->*property.get)().*axis; };
    // Reads the whole vector again at each step, so the other two components keep what was written
    // meanwhile. A tween of x and one of y can therefore run together.
    const auto set = [=](float value) {
        Vec3 whole = (transform->*property.get)();
        whole.*axis = value;
        (transform->*property.set)(whole);
    };
    return TweenValue(transform, get, set, to, seconds);
}

OffsetWriter PositionWriter(Transform* transform)
{
    // With the position at 5, a last offset of 0.2 and a next one of 0.5 give 5.3. A final offset
    // of zero leaves no trace.
    return [transform](Vec3 last, Vec3 next) { transform->SetLocalPosition(transform->LocalPosition() - last + next); };
}

}  // namespace

Tween Transform::TweenPosition(Vec3 to, float seconds)
{
    return TweenWhole(this, kPosition, to, seconds);
}

Tween Transform::TweenX(float to, float seconds)
{
    return TweenAxis(this, kPosition, &Vec3::x, to, seconds);
}

Tween Transform::TweenY(float to, float seconds)
{
    return TweenAxis(this, kPosition, &Vec3::y, to, seconds);
}

Tween Transform::TweenZ(float to, float seconds)
{
    return TweenAxis(this, kPosition, &Vec3::z, to, seconds);
}

Tween Transform::TweenLocalPosition(Vec3 to, float seconds)
{
    return TweenWhole(this, kLocalPosition, to, seconds);
}

Tween Transform::TweenLocalX(float to, float seconds)
{
    return TweenAxis(this, kLocalPosition, &Vec3::x, to, seconds);
}

Tween Transform::TweenLocalY(float to, float seconds)
{
    return TweenAxis(this, kLocalPosition, &Vec3::y, to, seconds);
}

Tween Transform::TweenLocalZ(float to, float seconds)
{
    return TweenAxis(this, kLocalPosition, &Vec3::z, to, seconds);
}

Tween Transform::TweenScale(Vec3 to, float seconds)
{
    return TweenWhole(this, kScale, to, seconds);
}

Tween Transform::TweenScaleY(float to, float seconds)
{
    return TweenAxis(this, kScale, &Vec3::y, to, seconds);
}

Tween Transform::TweenRotation(Quat to, float seconds)
{
    return TweenWhole(this, kRotation, to, seconds);
}

Tween Transform::TweenLocalRotation(Quat to, float seconds)
{
    return TweenWhole(this, kLocalRotation, to, seconds);
}

Tween Transform::TweenFullEuler(Vec3 degrees, float seconds)
{
    // Blends the angles themselves, so going from 0 to 720 degrees makes two full turns, which a
    // slerp between rotations could not show.
    return TweenWhole(this, kEuler, degrees, seconds);
}

Tween Transform::TweenFullLocalEuler(Vec3 degrees, float seconds)
{
    return TweenWhole(this, kLocalEuler, degrees, seconds);
}

Tween Transform::TweenRotateBy(Vec3 degrees, float seconds)
{
    // The outer function runs when the tween begins, and only then is `from` read. Each step turns
    // afresh from that start, so errors do not add up: 360 degrees at progress 0.5 is a turn of
    // 180 about the start's own axes.
    return StartTween(this, seconds, [this, degrees] {
        return [this, degrees, from = localRotation](float progress) {
            SetLocalRotation(from * FromEuler(degrees * progress));
        };
    });
}

Tween Transform::TweenPath(std::vector<Vec3> points, float seconds)
{
    if (points.empty()) {
        throw Fault("a path needs at least one point");
    }
    // The transform's own position is not read, so the path consists of the given points alone.
    return StartTween(this, seconds, [this, path = Spline(std::move(points))] {
        return [this, path](float progress) { SetPosition(path.PointAt(progress)); };
    });
}

Tween Transform::PunchPosition(const Punch& punch, float seconds)
{
    return StartPunch(this, punch, seconds, PositionWriter(this));
}

Tween Transform::ShakePosition(const Shake& shake, float seconds)
{
    return StartShake(this, shake, seconds, PositionWriter(this));
}

Tween Transform::ShakeRotation(const Shake& shake, float seconds)
{
    return StartShake(this, shake, seconds, [this](Vec3 last, Vec3 next) {
        // The last offset is the rightmost factor, so its inverse must follow directly to cancel
        // it before the next goes on. Normalizing keeps rounding errors from growing over many
        // steps.
        SetLocalRotation(Normalized(localRotation * Inverse(FromEuler(last)) * FromEuler(next)));
    });
}

}  // namespace nightjar
