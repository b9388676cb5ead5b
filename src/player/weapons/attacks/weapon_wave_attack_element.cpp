/*
 * Strikes a target directly and sends a front out from the start point, one step a frame.
 * AttackAtTarget raises its events and, unless waveDamageIgnore is set, starts Spread on the
 * LevelStartFunctions instance and strikes the target itself. Both paths deal their damage through
 * Hit. Spread works on a copied Front, so a later ApplyStatsModification changes the next wave and
 * not one under way.
 */
#include "player/weapons/attacks/weapon_wave_attack_element.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "foundation/debug_draw/ddraw.h"
#include "foundation/math/geometry.h"
#include "levels/flow/level_start_functions.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/weapons/attacks/weapon_melee_attack_element.h"
#include "player/weapons/targeting/hittable_targeter.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"

namespace nightjar {

namespace {

constexpr float kWaveDamage = 1;
constexpr float kBandDepth = 0.5f;  // metres behind the front that it still strikes
constexpr float kStrikeLinesTime = 3;
constexpr float kFrontLinesTime = 1;

/// The modification that takes the damage away hands over a truth value; a stats asset can only give a number.
bool ReadFlag(const ModifyData& data)
{
    // Tried in turn, since the variant holds one type at a time. A number counts as true unless it
    // is 0, and std::get throws if the data is none of the three types.
    if (const bool* flag = std::get_if<bool>(&data)) {
        return *flag;
    }
    if (const int* number = std::get_if<int>(&data)) {
        return *number != 0;
    }
    return std::get<float>(data) != 0;
}

}  // namespace

NIGHTJAR_CLASS(WeaponWaveAttackElement);

void WeaponWaveAttackElement::Describe(Type<WeaponWaveAttackElement>& type)
{
    type.Field("hitImpulse", &WeaponWaveAttackElement::hitImpulse);
    type.Field("splashConeAng", &WeaponWaveAttackElement::splashConeAng).Required();
    type.Field("splashDistance", &WeaponWaveAttackElement::splashDistance).Required();
    type.Field("splashSpreadTime", &WeaponWaveAttackElement::splashSpreadTime).Required();
    type.Field("throughWalls", &WeaponWaveAttackElement::throughWalls);
    type.Field("waveDamageIgnore", &WeaponWaveAttackElement::waveDamageIgnore);
    // Spread divides by this time, so 0 has to be refused along with negative values, which would
    // turn the step backwards.
    type.Rule([](const WeaponWaveAttackElement& element, Complaints& complaints) {
        if (element.splashSpreadTime <= 0) {
            complaints.emplace_back("a wave needs a splashSpreadTime above 0, or its front never moves");
        }
    });
}

void WeaponWaveAttackElement::AttackAtTarget(Vec3 initialPosition, Ref<IHittable> target)
{
    // Both events come before the test of waveDamageIgnore, so listeners hear of the attack even
    // when this element deals no damage.
    EventAttackedTarget.Raise(target);
    EventHittedTarget.Raise(nullptr, target);
    if (waveDamageIgnore) {
        return;
    }

    const Vec3 toAim = HittableTargeter::GetShootPosition(target) - initialPosition;
    const Front front{hitImpulse, splashConeAng, splashDistance, splashSpreadTime, throughWalls};
    // The wave follows the hero's facing, not the line to the target; toAim serves the direct
    // strike alone.
    const Vec3 facing = GameConnector::Player()->GetTransform().Forward();
    LevelStartFunctions::Instance()->StartRoutine(Spread(front, initialPosition, facing));

    const Ref<Damageable> body = target.As<Damageable>();
    // The direct strike needs a living body with an enemy FSM, because Hit takes the FSM by
    // reference.
    if (body && !body->Died() && body->GetEnemyFSM()) {
        Hit(*body->GetEnemyFSM(), toAim, hitImpulse);
    }

    for (const Vec3& axis : {kForward, kRight}) {
        DDraw::DrawLine(initialPosition, initialPosition + axis * splashDistance, Color::Green, kStrikeLinesTime);
    }
}

void WeaponWaveAttackElement::AttackAtDirection(Vec3 /*initialPosition*/, Vec3 attackDirection)
{
    EventAttackedAtDirection.Raise(attackDirection);
}

void WeaponWaveAttackElement::ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData)
{
    switch (modifyType) {
    case WeaponModifyType::SplashAngle:
        // The data must hold a float here: std::get throws on an int, unlike ReadFlag below, which
        // accepts one.
        splashConeAng = std::get<float>(modifyData);
        break;
    case WeaponModifyType::SplashDistance:
        splashDistance = std::get<float>(modifyData);
        break;
    case WeaponModifyType::WaveDamageIgnore:
        waveDamageIgnore = ReadFlag(modifyData);
        break;
    default:
        break;
    }
}

Routine WeaponWaveAttackElement::Spread(Front front, Vec3 start, Vec3 direction)
{
    const float dt0 = Time::Delta();
    // Metres per frame, fixed for the whole wave: 6 m in 0.5 s with a first frame of 0.02 s gives
    // 0.24 m, or about 25 frames.
    const float step = front.splashDistance / front.splashSpreadTime * dt0;
    // Gathered once: an enemy who comes into range later is not struck, and one who leaves the
    // scene meanwhile is skipped in the loop.
    const List<Ref<EnemyFSM>> snapshot =
        EnemyCollection::Instance()->GetEnemies(start, front.splashDistance, !front.throughWalls, true);

    for (float reach = 0; reach < front.splashDistance;) {
        reach += step;
        for (const Ref<EnemyFSM>& enemy : snapshot) {
            if (!enemy) {
                continue;
            }
            // Measured afresh each frame, so an enemy from the snapshot can walk into the band or
            // out of it.
            const Vec3 toEnemy = enemy->GetDamageable()->GetTransform().Position() - start;
            // The band starts at reach and ends kBandDepth beyond it. With reach at 2 m, an enemy
            // straight ahead on level ground is struck at 2.3 m, but not at 1.9 m or 2.6 m.
            if (Length(toEnemy) >= reach &&
                Helper::InConeXZ(toEnemy, reach + kBandDepth, front.splashConeAng, direction)) {
                Hit(*enemy, toEnemy, front.hitImpulse);
            }
        }
        DDraw::DrawArrow(start, start + direction, Color::Red, kFrontLinesTime);
        // The debug lines run along fixed axes and show how far the wave has come, not its cone.
        for (const Vec3& axis : {kForward, kRight}) {
            DDraw::DrawLine(start, start + axis * reach, Color::Green, kFrontLinesTime);
        }
        co_await NextFrame();
    }
}

void WeaponWaveAttackElement::Hit(const EnemyFSM& enemy, Vec3 toEnemyVec, float hitImpulse)
{
    // The impulse is worked out from the way to the enemy, while the direction handed to DoDamage
    // is that way reversed and cut to unit length.
    const Vec3 impulse = WeaponMeleeAttackElement::GetImpulse(toEnemyVec, hitImpulse);
    enemy.GetDamageable()->DoDamage(kWaveDamage, -Normalized(toEnemyVec), impulse);
}

}  // namespace nightjar
