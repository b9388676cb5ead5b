#pragma once

#include "engine/math/vector.h"
#include "units/enemies/module_fsm.h"

namespace nightjar {

/// What an enemy does about a noise or an alarm.
class HearAlertModFSM : public ModuleFSM {
public:
    virtual bool CanHear(Vec3 noisePos) const = 0;
    virtual void Hear(Vec3 noisePos) = 0;
    virtual void Alert(Vec3 position, bool retranslation) = 0;
    virtual bool IsAlerted() const = 0;
};

}  // namespace nightjar
