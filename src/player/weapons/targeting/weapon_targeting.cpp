/*
 * Describes the targeting asset and passes Init on to its strategy, doing nothing if none is set.
 */
#include "player/weapons/targeting/weapon_targeting.h"

#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(WeaponTargetingSO);

void WeaponTargetingSO::Describe(Type<WeaponTargetingSO>& type)
{
    type.Field("weaponTargeting", &WeaponTargetingSO::weaponTargeting).Required();
}

void WeaponTargetingSO::Init()
{
    if (weaponTargeting) {
        weaponTargeting->Init();
    }
}

}  // namespace nightjar
