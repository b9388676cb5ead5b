/*
 * Drives the beams of a laser trap and jolts whoever touches them. Once play has begun, each frame
 * advances the timers and the fold, and every other frame UpdateLasers() casts the rays and passes
 * what they meet to UnitCollision(), which decides on the jolt and the alarm. Power and jamming
 * are two separate flags; their setters all end in UpdateActivation(), which restarts the fold
 * when IsLive() has changed. The fold's progress, activatedPercentage, is shared by both
 * directions, and only at 1 or above can a beam hurt.
 */
#include "units/devices/lasers_trap.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "levels/flow/level_start_functions.h"
#include "levels/progression/level_manager.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/character/player_target_unit.h"
#include "services/audio/audio_manager.h"
#include "units/body/damageable.h"
#include "units/devices/laser_element.h"
#include "units/model/units_manager.h"
#include "units/perception/alert_enabler.h"

namespace nightjar {
namespace {

// Over the unit's root, in the units of the hero's, whose scale is a quarter: a metre up.
constexpr float kEffectHeight = 4 * 0.25f;

}  // namespace

NIGHTJAR_CLASS(LasersTrap);

void LasersTrap::Describe(Type<LasersTrap>& type)
{
    type.Field("damagePeriod", &LasersTrap::damagePeriod);
    type.Field("damageAmount", &LasersTrap::damageAmount);
    type.Field("hitImpulse", &LasersTrap::hitImpulse);
    type.Field("targetsMask", &LasersTrap::targetsMask);
    type.Field("deactivatedWires", &LasersTrap::deactivatedWires);
    type.Field("activatedMat", &LasersTrap::activatedMat).Required();
    type.Field("deactivatedMat", &LasersTrap::deactivatedMat).Required();
    type.Field("electrocuteEffect", &LasersTrap::electrocuteEffect).Required();
    type.Field("electrocuteSound", &LasersTrap::electrocuteSound);
    type.Field("powered", &LasersTrap::powered);
    type.Field("jammed", &LasersTrap::jammed);
    type.Field("activatedPercentage", &LasersTrap::activatedPercentage);
    type.Rule([](const LasersTrap& trap, Complaints& complaints) {
        if (trap.GetAllInChildren<LaserElement>().empty()) {
            complaints.push_back("a laser trap needs a LaserElement among its children");
        }
        if (trap.damagePeriod <= 0) {
            complaints.push_back("damagePeriod must be above 0");
        }
        if (trap.electrocuteEffect && !trap.electrocuteEffect->DestroysWhenDone()) {
            complaints.push_back("electrocuteEffect must destroy itself when done: a new one comes with every hit");
        }
    });
}

void LasersTrap::OnStart()
{
    lasers = GetAllInChildren<LaserElement>();
    // OnFrame() does nothing before play begins, so the beams keep this length until then.
    for (const Ref<LaserElement>& laser : lasers) {
        laser->SetLaserLength(LaserElement::kFoldedLength);
    }
}

void LasersTrap::OnFrame()
{
    if (!LevelStartFunctions::Instance()->GameplayStarted()) {
        return;
    }
    damagedTimer -= Time::Delta();
    alertedTimer -= Time::Delta();
    // At 60 frames a second each frame adds about 0.098, so the fold takes 11 frames. The last
    // step may pass 1, and the next frame brings it back to exactly 1.
    activatedPercentage = activatedPercentage < 1 ? activatedPercentage + Time::Delta() / activateTime : 1;
    // The rays are the cost, and every other frame is often enough.
    if (Time::Frame() % 2 == 0) {
        UpdateLasers();
    }
}

void LasersTrap::UpdateLasers()
{
    const bool live = IsLive();
    // The fold is over: the beams are held at their stub and no rays are cast while the trap is
    // dead. The small margin takes a sum that ends just short of 1 as finished.
    if (!live && activatedPercentage > 1 - smallNumber) {
        for (const Ref<LaserElement>& laser : lasers) {
            laser->SetLaserLength(LaserElement::kFoldedLength);
        }
        return;
    }
    for (const Ref<LaserElement>& laser : lasers) {
        const Ref<Collider> met = laser->GetCollisionAndUpdateLength();
        // The ray has just set the full length, and the fold cuts it down. Skipping the rest is
        // what keeps a beam harmless while it moves.
        if (activatedPercentage < 1) {
            laser->ApplyStateChanges(live, activatedPercentage);
            continue;
        }
        if (!met) {
            continue;
        }
        const Vec3 impulse = laser->GetTransform().Forward() * hitImpulse;
        const Ref<Character> player = met->Get<Character>();
        const Ref<Damageable> body = met->Get<Damageable>();
        // An enabled hero is struck whatever targetsMask holds; other bodies only if their role is
        // in it.
        if (player && player->IsEnabled()) {
            UnitCollision(GameConnector::PlayerUnit(), impulse);
        } else if (body && UnitsManager::HasRoleInMask(body->GetRole(), targetsMask)) {
            UnitCollision(body->GetUnit(), impulse);
        }
    }
}

// With a damagePeriod of 1, a unit jolted at 0 s and still in the beam at 0.5 s is spared. Another
// that touches it then is jolted and sets the timer back to 1, and as lastTarget has changed, the
// first is open to a jolt again at its next touch.
void LasersTrap::UnitCollision(Ref<IUnit> target, Vec3 impulse)
{
    if (!target) {
        return;
    }
    // So two in the beams take turns, and each is jolted at every look.
    if (damagedTimer < 0 || (damagedTimer > 0 && target != lastTarget)) {
        damagedTimer = damagePeriod;
        Electrocute(target, impulse);
    }
    // The alarm has its own timer, so it can go off on a touch that brings no jolt. It gives the
    // hero's position, even when another unit is in the beam.
    if (alertedTimer < 0) {
        AlertEnabler::Instance()->Alert(GameConnector::Player()->GetTransform().Position());
        alertedTimer = AlertEnabler::Instance()->AlertTime();
    }
    // Set on every touch, not only after a jolt.
    lastTarget = target;
}

void LasersTrap::Electrocute(Ref<IUnit> target, Vec3 impulse)
{
    target->GetHit(HitType::UnreflectableDirect, this, damageAmount * LevelManager::Instance()->GetEnemyDamage(),
                   impulse);
    Transform& struck = target.As<Component>()->GetTransform();
    // Parented to the struck unit so that the sparks move with it. No reference is kept, hence the
    // rule that the effect must destroy itself.
    const Ref<ParticleSystem> sparks = Instantiate(electrocuteEffect, {.parent = &struck});
    sparks->GetTransform().SetPosition(struck.Position() + struck.Up() * kEffectHeight);
    sparks->Play();
    AudioManager::PlayAtPosition(electrocuteSound, GetTransform().Position());
}

void LasersTrap::PowerOff()
{
    powered = false;
    UpdateActivation();
}

void LasersTrap::PowerOn()
{
    powered = true;
    UpdateActivation();
}

void LasersTrap::JamOff()
{
    jammed = true;
    UpdateActivation();
}

// A trap that has also lost its power stays dead here: `powered` still holds IsLive() at false, so
// no fold starts.
void LasersTrap::JamOn()
{
    jammed = false;
    UpdateActivation();
}

void LasersTrap::UpdateActivation()
{
    const bool live = IsLive();
    // A repeated PowerOff(), or a jam on a trap without power, leaves the fold where it is.
    // prevActive starts as true to match the defaults of `powered` and `jammed`.
    if (live != prevActive) {
        prevActive = live;
        activatedPercentage = 0;
    }
    for (const Ref<MeshRenderer>& wire : deactivatedWires) {
        wire->SetMaterial(live ? activatedMat : deactivatedMat);
    }
}

}  // namespace nightjar
