#pragma once

#include "engine/scene/object.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"

namespace nightjar {

/// Hangs a copy of an item's effect on the hero. The height is in his own units, and the copy takes his scale.
template <class Effect>
Ref<Effect> PutOnHero(Ref<Effect> effect, float height)
{
    const Ref<Effect> copy = Instantiate(effect, {.parent = GameConnector::PlayerStats()->GetTransform()});
    copy->GetTransform().SetLocalPosition(kUp * height);
    copy->GetTransform().SetLocalScale(1);
    return copy;
}

}  // namespace nightjar
