/*
 * Keeps the started routines in one list and resumes those whose wait is over. Start runs a
 * routine to its first wait; from then on Update serves every kind of wait but EndOfFrame, and
 * EndFrame serves that one and then drops what has ended. Stopping only marks a routine, which
 * stays listed until DropEnded.
 */
#include "engine/routines/routines.h"

#include "engine/routines/running_routine.h"
#include "engine/scene/time.h"

namespace nightjar {
namespace {

/// Frame lengths that add up to a wait on paper may fall just short of it as floats.
constexpr double kTimeTolerance = 1e-6;

bool IsDue(const RunningRoutine& routine)
{
    const Wait& wait = routine.wait;
    if (wait.kind == Wait::Kind::EndOfFrame) {
        return true;
    }
    // Even a wait of zero seconds lasts beyond the frame it was set in.
    if (Time::Frame() == routine.waitingSinceFrame) {
        return false;
    }
    if (wait.kind == Wait::Kind::Condition) {
        return wait.condition();
    }
    // A Frame wait ends up here too: with 0 seconds it is due from the moment it began, so the
    // next frame will do.
    return (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) >= routine.dueTime - kTimeTolerance;
}

}  // namespace

RoutineHandle Routines::Start(Component& owner, Routine routine)
{
    if (!owner.IsAlive() || !owner.GetObject().IsActive()) {
        return {};
    }
    // Taken before the move below, which empties `routine.frame`.
    const Routine::Frame frame = routine.frame;
    const auto started =
        std::make_shared<RunningRoutine>(RunningRoutine{.owner = owner,
                                                        .deactivations = owner.GetObject().Deactivations(),
                                                        .outermost = std::move(routine),
                                                        .innermost = frame});
    frame.promise().running = started.get();
    // Listed before it first runs, so that StopAll reaches it even when called from its opening
    // stretch.
    Instance().running.push_back(started);
    Guarded(&owner, "a routine", [&] { Resume(*started); });
    return RoutineHandle(started);
}

void Routines::StopAll(const Component& owner)
{
    for (const auto& routine : Instance().running) {
        routine->stopped = routine->stopped || routine->owner == &owner;
    }
}

void Routines::Update()
{
    ResumeDue(false);
}

void Routines::EndFrame()
{
    ResumeDue(true);
    DropEnded();
}

void Routines::DropEnded()
{
    // The locals of a dropped routine are destroyed only after the list is whole again, as they may start others.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    std::erase_if(running, [&](const auto& routine) { return routine->HasEnded() && ended.emplace_back(routine); });
}

void Routines::Resume(RunningRoutine& routine)
{
    routine.innermost.resume();
    if (const Routine::Frame frame = routine.outermost.frame; frame.done()) {
        routine.stopped = true;
        if (frame.promise().error) {
            std::rethrow_exception(frame.promise().error);
        }
    }
}

void Routines::ResumeDue(bool atEndOfFrame)
{
    // Resumed code may start routines. The fixed count leaves those for a later pass, the index
    // survives the list growing, and each RunningRoutine stays put behind its shared pointer.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        RunningRoutine& routine = *running[i];
        if ((routine.wait.kind == Wait::Kind::EndOfFrame) != atEndOfFrame || routine.HasEnded()) {
            continue;
        }
        const bool sound = Guarded(routine.owner.Get(), "a routine", [&] {
            if (IsDue(routine)) {
                Resume(routine);
            }
        });
        // An error ends the routine for good, whether it came from the condition or the body.
        routine.stopped = routine.stopped || !sound;
    }
}

}  // namespace nightjar
