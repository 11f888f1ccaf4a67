#pragma once

#include "platform/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace tb {

class RoutineTask;

/// What a routine is waiting for. Every wait but `Until` lasts at least until the next frame.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, Condition, EndOfFrame };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().WaitFor(std::move(*this));
    }
    void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds, {}}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds, {}}; }
/// Does not wait at all when the condition already holds.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
/// After this frame's late updates.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }

/// A coroutine stepped by the frame loop: start it with `Component::StartRoutine`, or `co_await` it inside another.
/// A nested routine hands back at once when it ends, but one that never waited costs a frame, so that a loop around it
/// cannot hang the game. Take parameters by value, and do not write one as a lambda with captures: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;
        long startedAtWait = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        void WaitFor(Wait wait);
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame parent);
    void await_resume();

private:
    friend class RoutineTask;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// A started routine. One that is stopped from inside itself runs on to its next `co_await`.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineTask> task) : m_Task(task) {}

    bool IsRunning() const;
    /// Harmless when the routine has ended or never started.
    void Stop() const;

private:
    Ref<RoutineTask> m_Task;
};

} // namespace tb
