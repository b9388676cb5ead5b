#pragma once

#include "player/perks/player_perk.h"
#include "units/devices/ijammerable.h"

namespace nightjar {

/// Security devices of the chosen kinds switch off while the hero is near them.
class JammerPerk : public PlayerPerk {
public:
    static void Describe(Type<JammerPerk>& type);

private:
    void OnStart() override;

    float detectRadius = 0;  // metres
    JammerableType jamTypes = JammerableType::None;
};

}  // namespace nightjar
