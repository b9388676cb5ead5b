/*
 * Presents the hero as a unit by passing calls on to his other components: velocity comes from
 * Character, the hit bone from his skin, and hits go to PlayerStatsHandler. It also raises his
 * death as the unit's own.
 */
#include "player/character/player_target_unit.h"

#include "engine/physics/rigid_body.h"
#include "player/character/character.h"
#include "player/health/player_stats_handler.h"
#include "units/model/units_manager.h"
#include "units/skins/character_skin_host.h"

namespace nightjar {

NIGHTJAR_CLASS(PlayerTargetUnit);

void PlayerTargetUnit::Describe(Type<PlayerTargetUnit>& type)
{
    type.Field("skinHost", &PlayerTargetUnit::skinHost).Required();
    type.Field("role", &PlayerTargetUnit::role);
}

void PlayerTargetUnit::OnWake()
{
    character = Get<Character>();
    playerStatsHandler = Get<PlayerStatsHandler>();
    playerStatsHandler->EventDeath.Add(this, [this] { EventDeath.Raise(this); });
    // The counterpart of DisableTargeting: without it, a hero who was taken off the list would
    // stay off it after a revival.
    playerStatsHandler->EventRevive.Add(this, [this] { UnitsManager::Instance()->AddUnit(this); });
}

Vec3 PlayerTargetUnit::Position() const
{
    return GetTransform().Position();
}

Vec3 PlayerTargetUnit::Velocity() const
{
    // Neither a shove nor a fall shows up here, because Character leaves both out of this value.
    return character->Velocity();
}

Ref<Transform> PlayerTargetUnit::HitBone() const
{
    return skinHost->HitBone()->GetTransform();
}

void PlayerTargetUnit::GetHit(HitType hitType, Ref<Component> source, float damage, Vec3 killImpulse)
{
    playerStatsHandler->GetHit(hitType, source, damage, killImpulse);
}

void PlayerTargetUnit::DisableTargeting()
{
    UnitsManager::Instance()->RemoveUnit(this);
}

}  // namespace nightjar
