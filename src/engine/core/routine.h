#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RunningRoutine;

/// What a routine can `co_await`. Every wait lasts at least until the next time its kind is served.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, PhysicsStep };

    Kind kind = Kind::RealTime;
    float seconds = 0;
};

constexpr Wait WaitSeconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
constexpr Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
constexpr Wait NextFrame() {
    return WaitRealSeconds(0);
}
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Until the contacts of the next physics step have been delivered.
constexpr Wait PhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

/// A coroutine for `Behaviour::StartRoutine`. It may `co_await` a `Wait` or another routine.
///
/// Write routines as member functions that take their arguments by value, and hold a `Ref`, never a
/// pointer, across a wait. A capturing lambda must not be one: its captures die at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Sleep : std::suspend_always {
        Wait wait;
        void await_suspend(Frame frame) const;
    };
    struct Call : std::suspend_always {
        Frame callee;
        Frame await_suspend(Frame caller) const;
        void await_resume() const;
    };
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        Sleep await_transform(Wait wait) { return {{}, wait}; }
        Call await_transform(const Routine& callee) { return {{}, callee.frame}; }

        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Tests once now, then once a frame.
Routine WaitUntil(std::function<bool()> condition);

/// Names a started routine. An empty or finished one is safe to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    /// A routine that stops itself carries on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

}  // namespace engine
