/*
 * Answers which enemy to attack and whether it is in reach, from attackDistance, the hero's run
 * speed and an optional targeting asset. FindPotentialTarget has to run first: a strategy may set
 * its factors by the enemy it finds, and GetDistance, CanAttack and the two delay coefficients
 * then use them. Without an asset, each factor is 1.
 */
#include "player/weapons/targeting/weapon_target_checker_basic.h"

#include "engine/scene/object.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/weapons/targeting/weapon_targeting.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"

namespace nightjar {

NIGHTJAR_CLASS(WeaponTargetCheckerBasic);

void WeaponTargetCheckerBasic::Describe(Type<WeaponTargetCheckerBasic>& type)
{
    type.Field("weaponTargetingMod", &WeaponTargetCheckerBasic::weaponTargetingMod);
    type.Field("attackDistance", &WeaponTargetCheckerBasic::attackDistance).Required();
}

void WeaponTargetCheckerBasic::Init()
{
    if (weaponTargetingMod) {
        weaponTargetingMod->Init();
    }
}

Ref<EnemyFSM> WeaponTargetCheckerBasic::FindPotentialTarget(Vec3 fromPosition)
{
    if (weaponTargetingMod) {
        // The bare attackDistance goes in, without run-up or factor, since the factor may depend
        // on the outcome of this very search.
        return weaponTargetingMod->MyTargeting()->FindEnemy(fromPosition, attackDistance);
    }
    return EnemyCollection::Instance()->GetNearest(fromPosition);
}

bool WeaponTargetCheckerBasic::CanAttack(Ref<EnemyFSM> enemy, Vec3 myPosition, float attackDelay) const
{
    const Vec3 toHero = myPosition - enemy->GetTransform().Position();
    return enemy->damageable->CanBeHit(Normalized(toHero)) && Length(toHero) < GetDistance(attackDelay);
}

float WeaponTargetCheckerBasic::GetDistance(float attackDelay) const
{
    // The ground that the hero can cover during the delay counts as reach: 5 plus a speed of 4 for
    // 0.5 is 7, and a factor of 1 / 1.8 cuts that to about 3.9.
    const float runUp = GameConnector::Player()->GetRunSpeed() * attackDelay;
    const float factor = weaponTargetingMod ? weaponTargetingMod->MyTargeting()->GetAttackDistanceCoefficient() : 1;
    return (attackDistance + runUp) * factor;
}

float WeaponTargetCheckerBasic::GetTargetingDelayCoefficient() const
{
    return weaponTargetingMod ? weaponTargetingMod->MyTargeting()->GetTargetingDelayCoefficient() : 1;
}

float WeaponTargetCheckerBasic::GetHitDelayCoefficient() const
{
    return weaponTargetingMod ? weaponTargetingMod->MyTargeting()->GetHitDelayCoefficient() : 1;
}

void WeaponTargetCheckerBasic::ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData)
{
    if (modifyType == WeaponModifyType::ShootDistance) {
        // The data must hold the type that goes with modifyType, or std::get throws.
        attackDistance = std::get<float>(modifyData);
    } else if (modifyType == WeaponModifyType::WeaponTargeting) {
        weaponTargetingMod = std::get<Ref<WeaponTargetingSO>>(modifyData);
    }
}

}  // namespace nightjar
