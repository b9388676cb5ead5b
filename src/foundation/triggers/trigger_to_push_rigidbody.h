#pragma once

#include "engine/physics/rigid_body.h"
#include "foundation/triggers/trigger.h"

namespace nightjar::inline Zantric {

/// Pushes a body along the ground, the way a trigger's position lies from the centre of the screen. Positions are in
/// screen widths.
class TriggerToPushRigidbody : public Component {
public:
    static void Describe(Type<TriggerToPushRigidbody>& type);

private:
    void OnStart() override { pushTrigger->AddCallback(this, &TriggerToPushRigidbody::Push); }
    void Push();

    float forcePower = 5;
    float minAmplitude = 3;
    Ref<RigidBody> targetBody;
    Ref<Vector2Trigger> pushTrigger;
};

}  // namespace nightjar::inline Zantric
