/*
 * Keeps a line drawn from the muzzle to the enemy between the start of the aim and the shot, on
 * top of the base adapter's aiming. StartAiming schedules the line's colour and its fade, and
 * LateUpdate redraws it while prehitted is set. Each shot method calls OnHit first, which restores
 * the trail's own colour and stops the redrawing.
 */
#include "player/weapons/adapters/weapon_skin_trail_aimer_adapter.h"

#include "engine/content/type.h"
#include "foundation/debug_draw/ddraw.h"
#include "player/weapons/skins/firearm_skin.h"
#include "player/weapons/targeting/hittable_targeter.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {

namespace {

constexpr float kSightLineDelay = 0.15f;  // seconds for the gun to come round to the target
constexpr float kDebugPointTime = 1;
constexpr const char* kNotAFirearm = "It's not a firearm! Can't use this mod here";

}  // namespace

NIGHTJAR_CLASS(WeaponSkinTrailAimerAdapter);

void WeaponSkinTrailAimerAdapter::Describe(Type<WeaponSkinTrailAimerAdapter>& type)
{
    type.Extends<WeaponSkinAimerAdapter>();
    type.Field("onPreHitColor", &WeaponSkinTrailAimerAdapter::onPreHitColor);
    type.Field("trailFadeDelay", &WeaponSkinTrailAimerAdapter::trailFadeDelay).Required();
    type.Field("trailFadeTime", &WeaponSkinTrailAimerAdapter::trailFadeTime);
}

void WeaponSkinTrailAimerAdapter::CheckWeapon(Ref<WeaponSkinX> weaponSkin, float aimTime, Complaints& complaints) const
{
    const Ref<FirearmSkin> firearm = weaponSkin.As<FirearmSkin>();
    if (!firearm) {
        complaints.emplace_back(kNotAFirearm);
    } else if (!firearm->HasTrail()) {
        complaints.emplace_back("a sight line needs a firearm with a trail");
    }
    // The base class's check is not called, but its limit of 0.07 s lies below the 0.15 s that is
    // asked for here.
    if (aimTime <= kSightLineDelay) {
        complaints.emplace_back("the attackDelay is so short that the sight line would come after the shot");
    }
}

void WeaponSkinTrailAimerAdapter::Init(Ref<WeaponSkinX> weaponSkin, Ref<AimSolver> solver)
{
    WeaponSkinAimerAdapter::Init(weaponSkin, solver);
    firearmSkin = weaponSkin.As<FirearmSkin>();
    // CheckWeapon merely reports a wrong skin, so it is refused here, before other methods use the
    // pointer unchecked.
    if (!firearmSkin) {
        throw Fault(kNotAFirearm);
    }
    // Has to be read before the first aim recolours the trail, as OnHit puts this colour back.
    defaultColor = firearmSkin->GetTrailColor();
}

void WeaponSkinTrailAimerAdapter::StartAiming(Ref<EnemyFSM> target)
{
    WeaponSkinAimerAdapter::StartAiming(target);
    firearmSkin->After(kSightLineDelay, [this] { firearmSkin->SetTrailColor(onPreHitColor); });
    // Both delays count from the start of the aim, not from each other. With a trailFadeDelay of
    // 0.4 the line keeps its full colour for 0.25 s; below 0.15 the fade would start before the
    // colour is set.
    firearmSkin->After(trailFadeDelay, [this] { firearmSkin->AnimateTrail(onPreHitColor.a, 0, trailFadeTime); });
    enemy = target;
    prehitted = true;
}

void WeaponSkinTrailAimerAdapter::LateUpdate(float delta)
{
    WeaponSkinAimerAdapter::LateUpdate(delta);
    // Comes after the base update. If the enemy is gone before the shot, the line is no longer
    // redrawn.
    if (prehitted && enemy) {
        UpdateTrail(enemy);
    }
}

void WeaponSkinTrailAimerAdapter::UpdateTrail(Ref<EnemyFSM> target) const
{
    const Vec3 to = HittableTargeter::GetShootPosition(target->damageable);
    DDraw::DrawPoint(to, Color::Red, kDebugPointTime);
    firearmSkin->DrawTrail(firearmSkin->GetShootPosition(), to, false);
}

void WeaponSkinTrailAimerAdapter::OnHit()
{
    firearmSkin->SetTrailColor(defaultColor);
    prehitted = false;
}

void WeaponSkinTrailAimerAdapter::VisualizeShootToDir(Vec3 direction)
{
    OnHit();
    WeaponSkinAimerAdapter::VisualizeShootToDir(direction);
}

void WeaponSkinTrailAimerAdapter::VisualizeShootToTar(Ref<IHittable> target)
{
    OnHit();
    WeaponSkinAimerAdapter::VisualizeShootToTar(target);
}

void WeaponSkinTrailAimerAdapter::VisualizeShootInstant(Ref<IHittable> target, Vec3 positionStart, Vec3 positionEnd)
{
    // Needed before the base call, which draws the shot's trail straight away and would give it
    // the sight line's colour. The base then calls one of the two methods above, where OnHit just
    // sets the same values again.
    OnHit();
    WeaponSkinAimerAdapter::VisualizeShootInstant(target, positionStart, positionEnd);
}

}  // namespace nightjar
