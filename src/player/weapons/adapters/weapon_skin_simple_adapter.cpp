/*
 * Forwards a weapon's wind-up, reload, empty state and shots to its skin, and works out where
 * shots start. Init has to supply the skin first. LateUpdate counts the time since the last shot,
 * by which the two aimed Visualize methods decide whether to show the next.
 */
#include "player/weapons/adapters/weapon_skin_simple_adapter.h"

#include "engine/scene/object.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/weapons/skins/weapon_skin_x.h"
#include "player/weapons/targeting/hittable_targeter.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {

namespace {

constexpr float minTimeBetweenHitsToVisualize = 0.05f;

}  // namespace

NIGHTJAR_CLASS(WeaponSkinSimpleAdapter);

void WeaponSkinSimpleAdapter::Describe(Type<WeaponSkinSimpleAdapter>& type)
{
    type.Field("shootPositionType", &WeaponSkinSimpleAdapter::shootPositionType);
}

void WeaponSkinSimpleAdapter::Init(Ref<WeaponSkinX> weaponSkin, Ref<AimSolver> /*solver*/)
{
    skin = weaponSkin;
}

void WeaponSkinSimpleAdapter::StartAiming(Ref<EnemyFSM> enemy)
{
    skin->OnPreAttack(HittableTargeter::GetShootPosition(enemy->damageable) - skin->GetTransform().Position());
}

void WeaponSkinSimpleAdapter::SetAsEmpty()
{
    skin->SetAsEmpty();
}

void WeaponSkinSimpleAdapter::VisualizeReload(float maxTimeToReload)
{
    skin->Reload(maxTimeToReload);
}

Vec3 WeaponSkinSimpleAdapter::GetShootStartPosition(Vec3 weaponPosition, Vec3 toTarDir) const
{
    return WithY(StartAtAnyHeight(weaponPosition, toTarDir), projectileGlobalY);
}

Vec3 WeaponSkinSimpleAdapter::StartAtAnyHeight(Vec3 weaponPosition, Vec3 toTarDir) const
{
    switch (shootPositionType) {
    case ShootPosition::AlongAimLine:
        // Takes only the ground distance to the muzzle, so a sideways offset doesn't push the shot
        // off the aim line. A muzzle offset of (0.3, 0.5, 0.4) gives 0.5 along toTarDir, which
        // must have unit length.
        return weaponPosition + toTarDir * Length(WithY(skin->GetShootPosition() - weaponPosition, 0));
    case ShootPosition::FromSkinHole:
        return skin->GetShootPosition();
    case ShootPosition::FromWeaponCenter:
        return skin->GetTransform().Position();
    case ShootPosition::FromCharacterCenter:
        return GameConnector::Player()->GetTransform().Position();
    }
    throw Fault("shootPositionType");
}

bool WeaponSkinSimpleAdapter::IsShotWorthShowing() const
{
    return hitTimer > minTimeBetweenHitsToVisualize;
}

void WeaponSkinSimpleAdapter::VisualizeShootToDir(Vec3 direction)
{
    if (IsShotWorthShowing()) {
        skin->SetAttackVisual(direction);
    }
    // Reset for hidden shots too, so a rush has to pause before another shot shows: of shots 0.04
    // s apart, only the first can.
    hitTimer = 0;
}

void WeaponSkinSimpleAdapter::VisualizeShootToTar(Ref<IHittable> target)
{
    if (IsShotWorthShowing()) {
        skin->SetAttackVisual(target);
    }
    hitTimer = 0;
}

void WeaponSkinSimpleAdapter::VisualizeShootInstant(Ref<IHittable> target, Vec3 positionStart, Vec3 positionEnd)
{
    // Drawn before the time check, so every instant shot gets its trail even when its attack
    // visual is left out.
    skin->DrawTrail(positionStart, positionEnd, true);
    if (target) {
        // Both of these calls are virtual, so an adapter that overrides them also turns its aim
        // for instant shots.
        VisualizeShootToTar(target);
    } else {
        VisualizeShootToDir(Normalized(positionEnd - positionStart));
    }
}

}  // namespace nightjar
