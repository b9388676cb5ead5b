#pragma once

#include "engine/routines/routine.h"
#include "player/weapons/modifications/weapon_modification_so.h"
#include "services/audio/audio_pack.h"

namespace nightjar {

class EnemyFSM;
class Material;
class MeshRenderer;
class ParticleSystem;

/// The force pull, for a blade that sends a wave. The wave no longer harms anyone and the attack comes at once; instead
/// every guard round the weapon who is in its sight, and the one struck, is lifted, drawn to the hero and, a second
/// later, struck down. A faint disc round the hero, the "Lightsaber zone", flashes with each pull.
///
/// The disc's renderer and its material belong to the asset, and so to every weapon that takes it: a second weapon
/// that takes it adds a disc of its own, and each pull flashes both.
class LightsaberForceSO : public WeaponModificationSO {
public:
    void OnUpgradeApply(Ref<WeaponGameplayController> weapon) override;
    void OnProjectileLaunch(Ref<WeaponGameplayController>, Ref<PlayerProjectile>) override {}
    void OnHit(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> projectile, Ref<IHittable> target) override;
    bool ActsOnHits() const override { return true; }
    List<WeaponModifyType> WeaponStatsSet() const override;

    static void Describe(Type<LightsaberForceSO>& type);

private:
    void RestyleSkin(const WeaponGameplayController& weapon) const;
    void CreateZone();
    static void Seize(EnemyFSM& guard);
    void Strike(const List<Ref<EnemyFSM>>& pulled) const;
    /// Lifts him, and draws him to the hero until `pullTime` is over.
    Routine TransferToPlayer(Ref<EnemyFSM> enemy) const;

    int newAnimStyle = 0;
    float newAttackCD = 0;  // seconds
    float newAttackDistance = 4;
    float pullDistance = 0;  // metres round the weapon
    float pullTime = 0;      // seconds of the pull after the lift
    float pullHeight = 0;    // metres
    float hitImpulse = 0;
    float pullStartSpeed = 0;   // metres a second
    float pullMinDistance = 0;  // metres from the hero at which they stop
    Ref<ParticleSystem> oldWhirlwind;
    Ref<Material> zoneMaterial;
    AudioPlace audioPlaceForce = AudioPlace::None;
    AudioPlace audioPlaceHit = AudioPlace::None;

    Ref<MeshRenderer> circleRenderer;
    Ref<MeshRenderer> circleFilter;  // the same renderer, as the holder of the disc's mesh
};

}  // namespace nightjar
