#pragma once

#include "units/enemies/module_fsm.h"

namespace nightjar {

/// What an enemy does while he holds a target.
class ShootingModFSM : public ModuleFSM {
public:
    /// Shows his vision cone again, centred and calm.
    virtual void ResetFieldOfView() = 0;
};

}  // namespace nightjar
