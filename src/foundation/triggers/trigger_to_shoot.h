#pragma once

#include "foundation/timers/cooldown.h"
#include "foundation/triggers/trigger.h"

namespace nightjar::inline Zantric {

/// Shoots pooled bullets in the x-y plane: at the position of `shootTrigger`, or along +x at `simpleTrigger`. The scene
/// needs a `SingletonPools` and a `SingletonTimer`.
class TriggerToShoot : public Component {
public:
    /// The bullet, or none while reloading.
    Ref<Object> Shoot(Vec2 targetPosition);

    static void Describe(Type<TriggerToShoot>& type);

private:
    void OnStart() override;
    void ShootAtTrigger() { Shoot(shootTrigger->Position()); }
    void ShootAhead() { Shoot(Vec2(GetTransform().Position() + kRight)); }

    Ref<Object> bullet;
    Ref<Vector2Trigger> shootTrigger;
    Ref<SimpleTrigger> simpleTrigger;
    Ref<SimpleTrigger> triggerOnShoot;
    Cooldown reloadCD{this};
};

}  // namespace nightjar::inline Zantric
