/*
 * Gives the hero's object the component that revives him, unless the inventory says that the
 * revive is already spent.
 */
#include "player/perks/extra_life_perk.h"

#include "engine/particles/particle_system.h"
#include "meta/items/player_inventory.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/perks/extra_life_perk_behaviour.h"

namespace nightjar {

NIGHTJAR_CLASS(ExtraLifePerk);

void ExtraLifePerk::Describe(Type<ExtraLifePerk>& type)
{
    type.Extends<PlayerItem>();
    type.Field("effectOnDeath", &ExtraLifePerk::effectOnDeath).Required();
    type.Field("effectDelay", &ExtraLifePerk::effectDelay).Required();
    type.Field("wakeUpDelay", &ExtraLifePerk::wakeUpDelay).Required();
}

void ExtraLifePerk::Bought()
{
    PlayerPerk::Bought();
    // The mark is what OnStart() reads, so clearing it here lets the next start arm the revive
    // again.
    PlayerInventory::Instance()->ClearRevived();
}

void ExtraLifePerk::OnStart()
{
    if (PlayerInventory::Instance()->WasRevived()) {
        return;
    }
    Object& player = GameConnector::Player()->GetObject();
    // The behaviour sits on the hero and not on the perk. One that is already there is set up anew
    // instead of adding a second.
    Ref<ExtraLifePerkBehaviour> behaviour = player.Get<ExtraLifePerkBehaviour>();
    if (!behaviour) {
        behaviour = player.Add<ExtraLifePerkBehaviour>();
    }
    behaviour->Setup(effectOnDeath, effectDelay, wakeUpDelay);
}

}  // namespace nightjar
