#pragma once

#include "foundation/random/random_picks.h"
#include "player/weapons/skins/weapon_skin_x.h"

namespace nightjar {

class ParticleSystem;

/// A blade or a club: a swing, an effect where it lands, and a choice of animations. One that is `OnPlechi` rides on
/// the hero's shoulders, as two copies, and is in his hand only round an attack.
class MeleeSkin : public WeaponSkinX {
public:
    /// An animation style and its weight.
    struct IntChance : IRandom {
        IntChance() = default;
        IntChance(int style, float chance) : style(style), chance(chance) {}

        float ReturnChance() const override { return chance; }

        static void Describe(Type<IntChance>& type);

        int style = 0;
        float chance = 1;
    };

    // The inventory makes the shoulder copies, left and right.
    bool OnPlechi = false;
    Ref<WeaponSkinX> Plechi1;
    Ref<WeaponSkinX> Plechi2;
    Vec3 Plechi1pos;
    Vec3 Plechi1ang;
    Vec3 Plechi2pos;
    Vec3 Plechi2ang;

    int GetAnimationNumber() const override;
    void OnPreAttack(Vec3 attackDir) override;
    void Show(bool visible) override;
    void DisableShadows() override;
    void PlaceOnPlechi(bool onPlechi);

    void SetAnimations(List<IntChance> styles) { animationStyles = std::move(styles); }
    void SetAudio(AudioPlace place) { audioPlace = place; }
    Ref<ParticleSystem> ParticlesOnPreHit() const { return particlesPreHit; }
    void SetParticlesOnPreHit(Ref<ParticleSystem> effect) { particlesPreHit = effect; }
    Ref<ParticleSystem> ParticlesOnHit() const { return particlesOnHit; }
    void SetParticlesOnHit(Ref<ParticleSystem> effect) { particlesOnHit = effect; }

    static void Describe(Type<MeleeSkin>& type);

private:
    void OnStart() override;
    void SetOwnAttackVisual(Ref<IHittable> attackTarget) override;
    void SetOwnAttackVisual(Vec3 attackDir) override;

    void PlayPreHitEffect() const;
    void PlayHitEffect(Vec3 position) const;
    void TakeInHandForAWhile();
    void ShowShoulderCopies(bool visible) const;

    AudioPlace audioPlace = AudioPlace::None;
    List<IntChance> animationStyles;
    float soundDelay = 0.15f;        // seconds from the start of the aim
    float particlesPreHitDelay = 0;  // likewise
    bool isParticlesOnHitAlongPlayerForward = false;
    Ref<ParticleSystem> particlesPreHit;  // becomes a child of the hero, and so takes his scale
    Ref<ParticleSystem> particlesOnHit;

    TimerHandle kostylTimer1;  // until it is in the hand
    TimerHandle kostylTimer2;  // until it is back on the shoulders
    bool onPlechiCurrent = false;
    bool currentVisible = true;
};

}  // namespace nightjar
