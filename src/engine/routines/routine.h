#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace nightjar {

struct RunningRoutine;

/// Names a routine that has been started. The default value names none, and counts as ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Does nothing to a routine that has ended. One that stops itself still runs to its next wait.
    void Stop() const;

private:
    friend class Routines;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    std::weak_ptr<RunningRoutine> running;
};

/// Something a routine can `co_await`; the functions below make them.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, Condition, EndOfFrame };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame()
{
    return {};
}

/// Scaled seconds. Zero means the next frame.
inline Wait Seconds(float seconds)
{
    return {.kind = Wait::Kind::Seconds, .seconds = seconds};
}

inline Wait RealSeconds(float seconds)
{
    return {.kind = Wait::Kind::RealSeconds, .seconds = seconds};
}

/// Asks at once, and goes straight on if it holds; otherwise asks again every frame.
inline Wait Until(std::function<bool()> condition)
{
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

/// After the frame has been drawn.
inline Wait EndOfFrame()
{
    return {.kind = Wait::Kind::EndOfFrame};
}

/// The result of a coroutine that spans frames. It does nothing until `Component::StartRoutine` starts it or another
/// routine awaits it. A routine can await a `Wait`, a `Routine`, which then runs as part of it, or a `RoutineHandle`.
///
/// A routine outlives its caller's locals, so it takes its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class Routines;
    struct WaitAwaiter;
    struct InnerAwaiter;
    struct ReturnAwaiter;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// NOLINTBEGIN(readability-identifier-naming): the language fixes these names.

struct Routine::WaitAwaiter {
    bool await_ready() const { return wait.condition && wait.condition(); }
    void await_suspend(Frame frame);
    void await_resume() const {}

    Wait wait;
};

struct Routine::InnerAwaiter {
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame outer) const;
    void await_resume() const;

    Routine inner;
};

struct Routine::ReturnAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    void await_resume() const noexcept {}
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) const { return {std::move(wait)}; }
    InnerAwaiter await_transform(Routine inner) const { return {std::move(inner)}; }
    WaitAwaiter await_transform(RoutineHandle other) const;

    RunningRoutine* running = nullptr;
    Frame outer;
    std::exception_ptr error;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace nightjar
