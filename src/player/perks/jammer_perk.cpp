/*
 * Hands the perk's radius and device kinds to a component on the hero, which does the jamming.
 */
#include "player/perks/jammer_perk.h"

#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/perks/jammer_perk_behaviour.h"

namespace nightjar {

NIGHTJAR_CLASS(JammerPerk);

void JammerPerk::Describe(Type<JammerPerk>& type)
{
    type.Extends<PlayerItem>();
    type.Field("detectRadius", &JammerPerk::detectRadius).Required();
    type.Field("jamTypes", &JammerPerk::jamTypes).Required();
}

void JammerPerk::OnStart()
{
    Object& player = GameConnector::Player()->GetObject();
    Ref<JammerPerkBehaviour> behaviour = player.Get<JammerPerkBehaviour>();
    if (!behaviour) {
        behaviour = player.Add<JammerPerkBehaviour>();
    }
    // The radius is squared here because the behaviour compares squared distances: 3 m is stored
    // as 9. A behaviour already on the hero gets the new values in place of its old ones.
    behaviour->targetsTypes = static_cast<int>(jamTypes);
    behaviour->squaredSwithOffRadius = detectRadius * detectRadius;
}

}  // namespace nightjar
