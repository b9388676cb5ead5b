/*
 * Fits another sweep to a weapon by swapping its skin's pre-hit particles and animations and then
 * replacing two of its splash stats. Describe ties the authored fields to their content names and
 * has the splash attack's own check pass judgement on the reach, so OnUpgradeApply hands the
 * values on without testing them again.
 */
#include "player/weapons/modifications/melee_splash_change_so.h"

#include "engine/particles/particle_system.h"
#include "player/weapons/attacks/weapon_splash_melee_attack_element.h"
#include "player/weapons/skins/melee_skin.h"
#include "player/weapons/weapon_gameplay_controller.h"

namespace nightjar {

NIGHTJAR_CLASS(MeleeSplashChangeSO);

void MeleeSplashChangeSO::Describe(Type<MeleeSplashChangeSO>& type)
{
    type.Field("newAnimStyle", &MeleeSplashChangeSO::newAnimStyle).Required();
    type.Field("newDistance", &MeleeSplashChangeSO::newDistance);
    type.Field("newSplashAng", &MeleeSplashChangeSO::newSplashAng).Required();
    type.Field("newEffect", &MeleeSplashChangeSO::newEffect);
    type.Rule([](const MeleeSplashChangeSO& change, Complaints& complaints) {
        WeaponSplashMeleeAttackElement::CheckSplashDistance(change.newDistance, complaints);
    });
}

void MeleeSplashChangeSO::OnUpgradeApply(Ref<WeaponGameplayController> weapon)
{
    if (!weapon) {
        return;
    }
    if (const Ref<MeleeSkin> skin = weapon->Get<MeleeSkin>()) {
        if (newEffect) {
            skin->SetParticlesOnPreHit(newEffect);
        }
        skin->SetAnimations({{newAnimStyle, 1}});
    }
    // The stats are set outside the skin's branch, so a weapon without a MeleeSkin still gets the
    // new sweep.
    weapon->ApplyStatsModification(WeaponModifyType::SplashDistance, newDistance);
    weapon->ApplyStatsModification(WeaponModifyType::SplashAngle, newSplashAng);
}

}  // namespace nightjar
