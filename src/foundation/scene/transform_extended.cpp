#include "foundation/scene/transform_extended.h"

namespace nightjar::inline Zantric {
namespace {

/// The ways to one of a transform's three values.
struct Channel {
    void (*setGlobal)(Transform&, Vec3);
    void (Transform::*setLocal)(Vec3);
    Vec3 (Transform::*readGlobal)() const;
    Vec3 (Transform::*readLocal)() const;
};

/// Scales each axis by what it lacks. One that is at nothing, whose lack cannot be told, is set from the parent's scale
/// instead; under a parent that is at nothing along an axis, no local scale will do, and that axis stays.
void SetWorldScale(Transform& transform, Vec3 wanted)
{
    const Vec3 world = transform.Scale();
    const Vec3 above = transform.Parent() ? transform.Parent()->Scale() : Vec3(1);
    Vec3 local = transform.LocalScale();
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (world[axis] != 0) {
            local[axis] = local[axis] / world[axis] * wanted[axis];
        } else if (above[axis] != 0) {
            local[axis] = wanted[axis] / above[axis];
        }
    }
    transform.SetLocalScale(local);
}

constexpr Channel kPosition{[](Transform& transform, Vec3 point) { transform.SetPosition(point); },
                            &Transform::SetLocalPosition, &Transform::Position, &Transform::LocalPosition};
constexpr Channel kRotation{[](Transform& transform, Vec3 degrees) { transform.SetEuler(degrees); },
                            &Transform::SetLocalEuler, &Transform::Euler, &Transform::LocalEuler};
constexpr Channel kScale{SetWorldScale, &Transform::SetLocalScale, &Transform::Scale, &Transform::LocalScale};

void Tie(Transform& transform, const Channel& channel, TransformExtended::UpdaterStyle style, Vector3Reference& value)
{
    using enum TransformExtended::UpdaterStyle;
    switch (style) {
    case DoNothing:
        break;
    case SetGlobal:
        channel.setGlobal(transform, value);
        break;
    case SetLocal:
        (transform.*channel.setLocal)(value);
        break;
    case ReadGlobal:
        value.SetValue((transform.*channel.readGlobal)());
        break;
    case ReadLocal:
        value.SetValue((transform.*channel.readLocal)());
        break;
    }
}

}  // namespace

NIGHTJAR_CLASS(TransformExtended);

void TransformExtended::Describe(Type<TransformExtended>& type)
{
    type.Field("updPosition", &TransformExtended::updPosition);
    type.Field("updRotation", &TransformExtended::updRotation);
    type.Field("updScale", &TransformExtended::updScale);
    type.Field("position", &TransformExtended::position);
    type.Field("rotation", &TransformExtended::rotation);
    type.Field("scale", &TransformExtended::scale);
}

void TransformExtended::OnFrame()
{
    Tie(GetTransform(), kPosition, updPosition, position);
    Tie(GetTransform(), kRotation, updRotation, rotation);
    Tie(GetTransform(), kScale, updScale, scale);
}

}  // namespace nightjar::inline Zantric
