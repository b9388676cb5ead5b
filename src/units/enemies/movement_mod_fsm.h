#pragma once

#include "units/enemies/module_fsm.h"

namespace nightjar {

/// What an enemy does while nothing has caught his attention.
class MovementModFSM : public ModuleFSM {
public:
    /// The yaw, in degrees, that he should come back to after a distraction.
    virtual float GetPrevAng() const = 0;
};

}  // namespace nightjar
