/*
 * Puts the hero beside a target and strikes it, in a routine that does not depend on the weapon.
 * AttackAtTarget copies the settings and the door list into a Blink, starts Teleport on the
 * LevelStartFunctions instance and raises its event. Teleport hides the hero, waits, shows and
 * moves him, and from the new position opens doors and breaks glass before it deals the hit and
 * raises a noise. Teleport and its helpers are static and work from their arguments.
 */
#include "player/weapons/attacks/weapon_teleport_attack_element.h"

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "levels/flow/level_start_functions.h"
#include "levels/set_pieces/door_script.h"
#include "player/breakables/breakable.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/visuals/character_visual_disabler.h"
#include "player/weapons/attacks/weapon_melee_attack_element.h"
#include "player/weapons/targeting/hittable_targeter.h"
#include "units/perception/noise_silencer.h"
#include "units/perception/noise_transmitter.h"

namespace nightjar {

namespace {

constexpr float kVanishTime = 0.2f;  // seconds of game time
constexpr float kPropsRadius = 2;    // metres round where he lands
constexpr LayerMask kGlass = LayerMask::Of(15);
constexpr float kPropsImpulse = 0.1f;

}  // namespace

NIGHTJAR_CLASS(WeaponTeleportAttackElement);

void WeaponTeleportAttackElement::Describe(Type<WeaponTeleportAttackElement>& type)
{
    type.Field("teleportShift", &WeaponTeleportAttackElement::teleportShift);
    type.Field("openDoorsCheatRange", &WeaponTeleportAttackElement::openDoorsCheatRange);
    type.Field("damage", &WeaponTeleportAttackElement::damage);
    type.Field("hitImpulse", &WeaponTeleportAttackElement::hitImpulse);
}

void WeaponTeleportAttackElement::Init(float /*maxDistance*/)
{
    // Searched once per Init: a door that joins the scene afterwards is not in the list.
    doors = Scenes::FindAll<DoorScript>();
}

void WeaponTeleportAttackElement::AttackAtTarget(Vec3 initialPosition, Ref<IHittable> target)
{
    // The values go to Blink's fields by position, and four of them are floats, so a changed order
    // would still compile.
    const Blink blink{teleportShift, openDoorsCheatRange, damage, hitImpulse, doors};
    LevelStartFunctions::Instance()->StartRoutine(Teleport(blink, initialPosition, target));
    // Raised here, while the weapon is sure to be there to show it.
    EventAttackedTarget.Raise(target);
}

void WeaponTeleportAttackElement::AttackAtDirection(Vec3 /*initialPosition*/, Vec3 attackDirection)
{
    EventAttackedAtDirection.Raise(attackDirection);
}

Routine WeaponTeleportAttackElement::Teleport(Blink blink, Vec3 initialPosition, Ref<IHittable> target)
{
    // Taken before the wait: he lands by the spot where the target stood when the strike began,
    // even if it has moved since.
    const Vec3 enemyPos = HittableTargeter::GetTransformPosition(target);
    const Vec3 toTargetVec = enemyPos - initialPosition;
    const Ref<Character> player = GameConnector::Player();
    const Ref<CharacterVisualDisabler> visuals = GameConnector::PlayerVisualDisabler();

    if (visuals) {
        visuals->HideRenderers();
    }
    co_await Seconds(kVanishTime);
    // Done before the player is tested, so the renderers come back even when the routine ends
    // early.
    if (visuals) {
        visuals->ShowRenderers();
    }
    if (!player) {
        co_return;
    }

    Transform& hero = player->GetTransform();
    // He keeps his own height and stops short by a share of the level way: from x = 0 to an enemy
    // at x = 10, a teleportShift of 0.3 lands him at x = 7.
    hero.SetPosition(WithY(enemyPos, hero.Position().y) - WithY(toTargetVec, 0) * blink.teleportShift);
    OpenDoors(blink, hero.Position());
    BreakProps(hero.Position());

    if (target) {
        target->Hit(blink.damage, -toTargetVec, WeaponMeleeAttackElement::GetImpulse(toTargetVec, blink.hitImpulse));
    }
    if (!NoiseSilencer::silentKilling) {
        NoiseTransmitter::Instance()->RaiseNoise(enemyPos, target);
    }
}

/// Those that he now stands before: near enough, and on the side that they face.
void WeaponTeleportAttackElement::OpenDoors(const Blink& blink, Vec3 playerPosition)
{
    for (const Ref<DoorScript>& door : blink.doors) {
        if (!door) {
            continue;
        }
        const Vec3 toDoor = WithY(door->GetTransform().Position() - playerPosition, 0);
        const Vec3 facing = WithY(door->GetTransform().Forward(), 0);
        // A negative dot product means that the door faces him: if it stands 5 m ahead and faces
        // back at him, the product is -5 and it opens; if it faces away, 5, and it stays shut.
        if (Length(toDoor) < blink.openDoorsCheatRange && Dot(toDoor, facing) < 0) {
            door->Open();
        }
    }
}

void WeaponTeleportAttackElement::BreakProps(Vec3 playerPosition)
{
    for (const Ref<Collider>& collider : Physics::CollidersInSphere(playerPosition, kPropsRadius, kGlass)) {
        const Ref<Breakable> breakable = collider->Get<Breakable>();
        if (breakable && breakable->ShouldBreak(BreakSource::FromExplosion)) {
            const Vec3 away = Normalized(breakable->GetTransform().Position() - playerPosition);
            breakable->Break(playerPosition, away * kPropsImpulse);
        }
    }
}

}  // namespace nightjar
