/*
 * Turns the position of pushTrigger into an impulse on targetBody.
 */
#include "foundation/triggers/trigger_to_push_rigidbody.h"

#include "engine/render/camera.h"
#include "foundation/math/vector2z.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(TriggerToPushRigidbody);

void TriggerToPushRigidbody::Describe(Type<TriggerToPushRigidbody>& type)
{
    type.Field("forcePower", &TriggerToPushRigidbody::forcePower);
    type.Field("minAmplitude", &TriggerToPushRigidbody::minAmplitude);
    type.Field("targetBody", &TriggerToPushRigidbody::targetBody).Required();
    type.Field("pushTrigger", &TriggerToPushRigidbody::pushTrigger).Required();
}

void TriggerToPushRigidbody::Push()
{
    // Heights are in screen widths too: at an aspect of 2 the centre is (0.5, 0.25).
    const Vec2 center(0.5f, 0.5f / Camera::Main()->Aspect());
    Vec2 offset = pushTrigger->Position() - center;
    // Short offsets are stretched and long ones kept. With the defaults, (0.3, 0) becomes (3, 0),
    // and the power of 5 makes it (15, 0).
    if (Length(offset) < minAmplitude) {
        offset = Normalized(offset) * minAmplitude;
    }
    targetBody->AddImpulse(Vector2z(offset * forcePower));
}

}  // namespace nightjar::inline Zantric
