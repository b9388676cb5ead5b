#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/object.h"

namespace nightjar {

/// A started routine and what it waits for.
struct RunningRoutine {
    bool HasEnded() const { return stopped || !owner || owner->GetObject().Deactivations() != deactivations; }

    Ref<Component> owner;
    int deactivations = 0;  // of the owner's object when it started
    Routine outermost;
    Routine::Frame innermost;
    Wait wait;
    double dueTime = 0;
    int waitingSinceFrame = 0;
    bool stopped = false;
};

}  // namespace nightjar
