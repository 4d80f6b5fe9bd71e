/*
 * Passes control between nested routines and the scheduler. A wait records the innermost frame and
 * its wake time in the shared RunningRoutine; awaiting a routine jumps into it, and its end jumps
 * back to the caller.
 */
#include "engine/core/routine.h"

#include "engine/core/routine_scheduler.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {

void Routine::Sleep::await_suspend(Frame frame) const {
    const Clock& clock = Service<Clock>();
    RunningRoutine& running = *frame.promise().running;
    running.sleeper = frame;
    running.kind = wait.kind;
    running.wakeTime = (wait.kind == Wait::Kind::GameTime ? clock.now : clock.realNow) + wait.seconds;
    running.sleptInFrame = clock.frame;
}

Routine::Frame Routine::Call::await_suspend(Frame caller) const {
    // The callee's own waits must reach the same record, so that the scheduler resumes the callee
    // and not the caller.
    callee.promise().running = caller.promise().running;
    callee.promise().caller = caller;
    return callee;
}

void Routine::Call::await_resume() const {
    if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

std::coroutine_handle<> Routine::Return::await_suspend(Frame frame) const noexcept {
    if (frame.promise().caller) return frame.promise().caller;
    // The outermost routine has no caller, so control returns to whoever resumed the chain.
    return std::noop_coroutine();
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && RoutineScheduler::IsAlive(*routine);
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock()) routine->stopped = true;
}

}  // namespace engine
