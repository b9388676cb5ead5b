/*
 * Passes control between nested coroutines. A wait suspends the whole chain and notes in the
 * shared RunningRoutine which frame to resume; awaiting another Routine jumps into it, and its end
 * jumps back to the outer one.
 */
#include "engine/routines/routine.h"

#include "engine/routines/running_routine.h"
#include "engine/scene/time.h"

namespace nightjar {

bool RoutineHandle::IsRunning() const
{
    const auto routine = running.lock();
    return routine && !routine->HasEnded();
}

void RoutineHandle::Stop() const
{
    // This only sets a flag, so a routine can stop itself without destroying the frame it is
    // running in.
    if (const auto routine = running.lock()) {
        routine->stopped = true;
    }
}

Routine::~Routine()
{
    if (frame) {
        frame.destroy();
    }
}

void Routine::WaitAwaiter::await_suspend(Frame frame)
{
    RunningRoutine& running = *frame.promise().running;
    running.innermost = frame;
    running.dueTime = (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.seconds;
    running.waitingSinceFrame = Time::Frame();
    running.wait = std::move(wait);
}

std::coroutine_handle<> Routine::InnerAwaiter::await_suspend(Frame outer) const
{
    // This has to come before the jump, as the inner routine's first wait writes through this
    // pointer.
    inner.frame.promise().running = outer.promise().running;
    inner.frame.promise().outer = outer;
    return inner.frame;
}

void Routine::InnerAwaiter::await_resume() const
{
    if (const std::exception_ptr error = inner.frame.promise().error) {
        std::rethrow_exception(error);
    }
}

std::coroutine_handle<> Routine::ReturnAwaiter::await_suspend(Frame frame) const noexcept
{
    const Frame outer = frame.promise().outer;
    return outer ? std::coroutine_handle<>(outer) : std::noop_coroutine();
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle other) const
{
    // A handle that is empty or has ended passes without suspending, as the condition already
    // holds.
    return {Until([other = std::move(other)] { return !other.IsRunning(); })};
}

}  // namespace nightjar
