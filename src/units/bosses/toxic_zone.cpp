/*
 * Tracks whether the hero is inside the trigger, and hands him the applied modifier each frame
 * once the timer has run out. The timer sinks while he is inside and holds its value while he is
 * out, so separate visits add up. Until SetAppliedModifier has supplied a modifier, standing here
 * has no effect.
 */
#include "units/bosses/toxic_zone.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/health/character_modifiers_module.h"

namespace nightjar {

NIGHTJAR_CLASS(ToxicZone);

void ToxicZone::Describe(Type<ToxicZone>& type)
{
    type.Field("lifetime", &ToxicZone::lifetime);
    type.Field("timer", &ToxicZone::timer);
    type.Field("playerInside", &ToxicZone::playerInside);
    type.Rule([](const ToxicZone& zone, Complaints& complaints) {
        const Ref<Collider> collider = zone.Get<Collider>();
        if (!collider || !collider->IsTrigger()) {
            complaints.push_back("a toxic zone needs a trigger collider on its object");
        }
    });
}

void ToxicZone::OnStart()
{
    // The lifetime counts from the start, whether or not the hero steps in.
    Destroy(&GetObject(), lifetime);
}

bool ToxicZone::IsPlayer(const Collider& other)
{
    const Ref<Character> player = GameConnector::Player();
    // Compares the objects, not the colliders, so whichever collider on the hero's own object
    // touches the zone will count.
    return player && &other.GetObject() == &player->GetObject();
}

void ToxicZone::OnTriggerEnter(Collider& other)
{
    if (IsPlayer(other)) {
        playerInside = true;
    }
}

void ToxicZone::OnTriggerExit(Collider& other)
{
    if (IsPlayer(other)) {
        playerInside = false;
    }
}

// The timer is never set again, so once it has run out the effect comes every frame that he stands here.
void ToxicZone::OnFrame()
{
    if (!playerInside) {
        return;
    }
    // With the default of 0 the effect comes on the first frame inside. A timer of 0.5 needs half
    // a second inside in total.
    timer -= Time::Delta();
    if (timer <= 0 && appliedModifier) {
        if (const Ref<CharacterModifiersModule> modifiers = GameConnector::PlayerModifiers()) {
            modifiers->Apply(appliedModifier);
        }
    }
}

}  // namespace nightjar
