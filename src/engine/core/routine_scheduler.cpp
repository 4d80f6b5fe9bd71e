/*
 * Runs a routine at once up to its first wait, then resumes it when its kind of wait is served.
 * Stopping and finishing only mark a routine; its frame stays until Sweep, so it can be marked
 * while it runs.
 */
#include "engine/core/routine_scheduler.h"

#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    const auto running =
        std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner, owner.routineEpoch});
    running->sleeper = running->routine.frame;
    running->sleeper.promise().running = running.get();
    routines.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

bool RoutineScheduler::IsAlive(const RunningRoutine& running) {
    const Behaviour* owner = running.owner.Get();
    // A change of the owner's epoch ends the routines it started before, without a walk of the
    // list.
    return !running.stopped && owner && owner->routineEpoch == running.epoch;
}

template <class IsDue>
void RoutineScheduler::ResumeIf(IsDue isDue) {
    // Resumed code may start routines, which grows the list. With the count fixed beforehand
    // newcomers wait for a later pass, and an index stays good when the vector reallocates.
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (isDue(running) && IsAlive(running)) Resume(running);
    }
}

void RoutineScheduler::ResumeTimed() {
    constexpr double kRounding = 1e-6;
    const Clock& clock = Service<Clock>();
    ResumeIf([&](const RunningRoutine& running) {
        // Without this a wait of zero seconds begun in this frame would already be due, and
        // NextFrame could end in the same frame.
        if (running.sleptInFrame == clock.frame) return false;
        if (running.kind == Wait::Kind::GameTime) return running.wakeTime <= clock.now + kRounding;
        return running.kind == Wait::Kind::RealTime && running.wakeTime <= clock.realNow + kRounding;
    });
}

void RoutineScheduler::ResumeAll(Wait::Kind kind) {
    ResumeIf([kind](const RunningRoutine& running) { return running.kind == kind; });
}

void RoutineScheduler::Sweep() {
    std::erase_if(routines, [](const auto& running) { return !IsAlive(*running); });
}

void RoutineScheduler::Resume(RunningRoutine& running) {
    running.sleeper.resume();
    const Routine::Frame outermost = running.routine.frame;
    if (!outermost.done()) return;
    running.stopped = true;
    if (const auto failure = outermost.promise().failure) {
        running.owner->Guard([&] { std::rethrow_exception(failure); });
    }
}

}  // namespace engine
