#pragma once

#include "units/body/damageable.h"
#include "units/enemies/master_fsm.h"
#include "units/enemies/movement_mod_fsm.h"
#include "units/enemies/shooting_mod_fsm.h"
#include "units/model/iunit.h"
#include "units/perception/hear_alert_marker_mod_fsm.h"
#include "units/skins/enemy_skin_host.h"
#include "units/targeting/targeting_mod_fsm.h"

namespace nightjar {

/// The base of every guard and boss: the unit that others see, and the master of his modules. He stands idle until play
/// begins. It is switched off once he is dead.
class EnemyFSM : public MasterFSM, public IUnit {
public:
    Vec3 Position() const override;
    Vec3 Velocity() const override { return {}; }
    UnitRole Role() const override { return UnitRole::Terrorist; }
    Ref<Transform> HitBone() const override;
    float VisionReducement() const override { return 1; }
    void GetHit(HitType hitType, Ref<Component> source, float damage, Vec3 killImpulse) override;

    /// The level's alarm. It does not distract one who is shooting.
    virtual void Alert(Vec3 noisePos);

    // Every enemy has a movement module, a body and a skin host. The others may be none.
    Ref<MovementModFSM> GetMovement() const { return moving; }
    Ref<ShootingModFSM> GetShooting() const { return shooting; }
    Ref<HearAlertMarkerModFSM> GetHearing() const { return hearing; }
    Ref<Damageable> GetDamageable() const { return damageable; }
    Ref<EnemySkinHost> GetSkinHost() const { return skinHost; }

    static void Describe(Type<EnemyFSM>& type);

    Ref<MovementModFSM> moving;
    Ref<HearAlertMarkerModFSM> hearing;
    Ref<ShootingModFSM> shooting;
    Ref<TargetingModFSM> targeting;
    Ref<Damageable> damageable;
    Ref<EnemySkinHost> skinHost;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    /// One frame of play: acts on the current module, or switches to another.
    virtual void Cycle(float delta) = 0;

    bool IsShooting() const { return shooting && Current() == shooting; }
    /// Sends him to look into a noise, unless it is his own, too near or too far, or he is busy shooting.
    void ListenTo(Vec3 hearPos, Ref<IHittable> source);
    /// Acts on the hearing module, or goes back to the movement module once that has finished.
    void Investigate(float delta);

private:
    void OnDamage();
    void OnDeath();
    void CheckAuthoring(Complaints& complaints) const;
};

}  // namespace nightjar
