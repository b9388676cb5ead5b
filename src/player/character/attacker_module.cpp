/*
 * Runs the hero's attacks frame by frame: the weapon names a target, and if it may be struck the
 * attack starts and the animator is triggered. The weapon answers through two events: one halts
 * the animator to hold the wind-up, the other restores its speed and lets the next attack start.
 * SetWeapon has to come before the first frame of gameplay, as OnFrame relies on the weapon. The
 * exit and the end of gameplay switch the component off, while death only drops the attack in
 * progress.
 */
#include "player/character/attacker_module.h"

#include "engine/animation/aim_solver.h"
#include "engine/animation/animator.h"
#include "levels/flow/level_end_functions.h"
#include "levels/flow/level_start_functions.h"
#include "levels/set_pieces/level_end_node.h"
#include "meta/items/player_inventory.h"
#include "player/character/character.h"
#include "player/health/player_stats_handler.h"
#include "player/perks/stealth_perk.h"
#include "player/weapons/skins/weapon_skin_x.h"
#include "player/weapons/weapon_gameplay_controller.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"
#include "units/skins/character_skin_host.h"

namespace nightjar {

namespace {

constexpr std::string_view kAnimatorHit = "Hit";
constexpr std::string_view kAnimatorHitStyle = "Hit Style";

}  // namespace

NIGHTJAR_CLASS(AttackerModule);

void AttackerModule::Describe(Type<AttackerModule>& type)
{
    type.Field("crawlRange", &AttackerModule::crawlRange);
    type.Field("animator", &AttackerModule::animator).Required();
    type.Field("magnetic", &AttackerModule::magnetic);
    type.Field("host", &AttackerModule::host).Required();
    type.Field("wallsMask", &AttackerModule::wallsMask);
    type.Field("glassMask", &AttackerModule::glassMask);
    type.Field("Crawling", &AttackerModule::Crawling);
    type.Field("attacking", &AttackerModule::attacking);
}

void AttackerModule::OnWake()
{
    _character = Get<Character>();
    speed0 = animator->Speed();
    // Subscribed on waking, so that a weapon acquired before OnStart is not missed.
    PlayerInventory::EventWeaponAquired.Add(this, &AttackerModule::SetWeapon);
}

void AttackerModule::OnStart()
{
    if (const Ref<LevelEndNode> exit = LevelEndNode::Instance()) {
        exit->eventEnter.Add(this, &AttackerModule::Disable);
    }
    LevelEndFunctions::Instance()->EventGameplayFinished.Add(this, &AttackerModule::Disable);
    Get<PlayerStatsHandler>()->EventDeath.Add(this, &AttackerModule::StopAttacks);
}

void AttackerModule::OnDisable()
{
    // The strike that would end a held wind-up may never come now, and he still has to walk into the exit.
    animator->SetSpeed(speed0);
}

void AttackerModule::SetWeapon(Ref<PlayerWeapon> itemWeapon)
{
    // Stopping the old weapon also puts the animator back to `speed0`, which is read again below.
    // Without this, a change during a held wind-up would store 0 as the normal speed and leave him
    // frozen.
    StopAttacks();
    weapon = itemWeapon->MyWeaponGameplay();
    weaponSkin = itemWeapon->MyWeaponSkin();
    weapon->Init(weaponSkin, host->Aimer());

    speed0 = animator->Speed();
    weapon->EventAnimationStopped.Add(this, [this] {
        // A hold that came after the component was switched off would undo what OnDisable has
        // restored.
        if (IsEnabled()) {
            animator->SetSpeed(0);
        }
    });
    weapon->EventAttackStarted.Add(this, [this] {
        DoHit();
        animator->SetSpeed(speed0);
    });

    // Glass is left out for a ranged weapon, so it blocks the others only.
    blockedMask = weapon->IsRanged() ? wallsMask : wallsMask | glassMask;
    EnemyCollection::Instance()->SetBlockedMask(blockedMask);
}

void AttackerModule::DoHit()
{
    if (_character->IsEnabled()) {
        attacking = false;
    }
}

void AttackerModule::OnFrame()
{
    if (!LevelStartFunctions::Instance()->GameplayStarted()) {
        return;
    }

    const Vec3 position = GetTransform().Position();
    // Cleared first, so that the pull of an earlier frame does not linger once the target is lost.
    magnetic.SetValue({});
    const Ref<EnemyFSM> enemy = weapon->FindPotentialTarget(position);
    // While this is skipped his crawl state stays as it was too, because CheckTarget is what
    // updates it. The pull below does not depend on it.
    if (!attacking && !StealthPerk::HidesThePlayer()) {
        CheckTarget(enemy);
    }
    if (enemy && weapon->IsMagnetic()) {
        magnetic.SetValue(Vec2(weapon->GetMagneticForce(enemy, position)));
    }
}

void AttackerModule::CheckTarget(Ref<EnemyFSM> enemy)
{
    const Vec3 position = GetTransform().Position();
    // While he cannot move the weapon drops its strike, and the attack would never end.
    if (enemy && _character->IsEnabled() && weapon->CanAttack(enemy, position)) {
        StartAttack(enemy);
    }
    if (Crawling) {
        // No enemy counts as out of range, so he gets up when the target is lost. With a range of
        // 3, an enemy at 2.5 makes him crawl and one at exactly 3 does not.
        _character->Crawl(enemy && Distance(position, enemy->GetTransform().Position()) < crawlRange);
    }
}

void AttackerModule::StartAttack(Ref<EnemyFSM> enemy)
{
    const Vec3 towardsHero = GetTransform().Position() - enemy->GetTransform().Position();
    // A refusal leaves `attacking` unset, so the next frame tries again.
    if (!enemy->GetDamageable()->CanBeHit(towardsHero)) {
        return;
    }
    // Set before the weapon starts: should its strike come at once, DoHit clears the flag, and
    // setting it afterwards would block further attacks.
    attacking = true;
    weapon->StartAttack(enemy);
    EnemyCollection::Instance()->RaisePrehitEvent(enemy);
    animator->SetInt(kAnimatorHitStyle, weaponSkin->GetAnimationNumber());
    animator->SetTrigger(kAnimatorHit);
}

void AttackerModule::StopAttacks()
{
    // The first SetWeapon call gets here before there is a weapon.
    if (weapon) {
        weapon->StopAllAttacks();
    }
    attacking = false;
    animator->SetSpeed(speed0);
}

}  // namespace nightjar
