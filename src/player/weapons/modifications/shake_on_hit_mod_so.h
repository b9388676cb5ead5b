#pragma once

#include "engine/routines/routine.h"
#include "player/weapons/modifications/weapon_modification_so.h"
#include "services/audio/audio_pack.h"

namespace nightjar {

class ParticleSystem;
class Sprite;
class SpriteRenderer;

/// An electric shock in place of the projectile's own damage: a point to the guard struck, whose body twitches if it
/// kills him. With `chainLightning` it leaps on to further guards nearby, one after the other, and the weapon loses its
/// own modifications if they have not come into force yet.
class ShakeOnHitModSO : public WeaponModificationSO {
public:
    void OnUpgradeApply(Ref<WeaponGameplayController> weapon) override;
    void OnProjectileLaunch(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> projectile) override;
    void OnHit(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> projectile, Ref<IHittable> target) override;
    bool ActsOnHits() const override { return true; }

    void Electrify(Ref<WeaponGameplayController> weapon, Ref<IHittable> target) const;
    /// A bolt from one to the other, for half a second.
    void CreateChain(Ref<IHittable> from, Ref<IHittable> to) const;
    /// Stretches the bolt between the two points. It has no parent, so its local scale is its scale.
    static void DrawTrail(SpriteRenderer& bolt, Vec3 start, Vec3 end);

    static void Describe(Type<ShakeOnHitModSO>& type);

private:
    Routine Crackle(Ref<SpriteRenderer> bolt, Ref<IHittable> from, Ref<IHittable> to) const;

    Ref<ParticleSystem> electrifyEffect;
    AudioPlace audioPlaceElectrify = AudioPlace::None;
    bool chainLightning = false;
    int bounceAmount = 0;
    float bounceDistance = 0;  // metres from one guard to the next
    List<Ref<Sprite>> lightningSprites;
};

}  // namespace nightjar
