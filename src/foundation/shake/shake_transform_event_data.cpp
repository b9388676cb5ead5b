/*
 * Holds the settings of one kind of shake, whether filled from described fields or through `Init`,
 * and can start a shake from itself. A running shake refers back to these settings: amplitude,
 * frequency, blend and target are read anew each frame, so changing them alters shakes under way.
 * Duration and direction are taken once, at the start.
 */
#include "foundation/shake/shake_transform_event_data.h"

#include "foundation/shake/shake_transform.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(ShakeTransformEventData);

void ShakeTransformEventData::Describe(Type<ShakeTransformEventData>& type)
{
    type.Field("target", &ShakeTransformEventData::target);
    type.Field("amplitude", &ShakeTransformEventData::amplitude);
    type.Field("frequency", &ShakeTransformEventData::frequency);
    type.Field("duration", &ShakeTransformEventData::duration);
    type.Field("hasFixedDirection", &ShakeTransformEventData::hasFixedDirection);
    type.Field("fixedDirection", &ShakeTransformEventData::fixedDirection);
    type.Field("blendOverLifetime", &ShakeTransformEventData::blendOverLifetime);
    type.Method("ShakeUp", &ShakeTransformEventData::ShakeUp);
    type.Rule(&ShakeTransformEventData::Check);
}

void ShakeTransformEventData::Check(Complaints& complaints) const
{
    // A shake without a positive duration would be dropped after its first step.
    if (duration <= 0) {
        complaints.emplace_back("duration must be above 0");
    }
}

// Leaves the fixed direction and its switch as they are, so on new data the direction given with
// the shake is used unless their defaults say otherwise.
void ShakeTransformEventData::Init(float newAmplitude, float newFrequency, float newDuration, Curve newBlend,
                                   Target newTarget)
{
    amplitude = newAmplitude;
    frequency = newFrequency;
    duration = newDuration;
    blendOverLifetime = std::move(newBlend);
    target = newTarget;
}

void ShakeTransformEventData::ShakeUp()
{
    ShakeTransform::AddShakeEvent(this);
}

}  // namespace nightjar::inline Zantric
