#pragma once

#include "engine/base/service.h"
#include "engine/routines/routine.h"

#include <vector>

namespace nightjar {

class Component;

/// Resumes the waiting routines, in the order they were started. The game starts them through `Component`.
class Routines : public Service<Routines> {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(const Component& owner);

    void Update();
    void EndFrame();
    /// Frees the routines that were stopped or have lost their object.
    void DropEnded();

private:
    static void Resume(RunningRoutine& routine);
    void ResumeDue(bool atEndOfFrame);

    std::vector<std::shared_ptr<RunningRoutine>> running;
};

}  // namespace nightjar
