#pragma once

#include "engine/math/vector.h"
#include "units/enemies/module_fsm.h"

namespace nightjar {

/// What an enemy does after a hit that he survives.
class BossPhasesModFSM : public ModuleFSM {
public:
    virtual void Hit(Vec3 hitImpulse) = 0;
};

}  // namespace nightjar
