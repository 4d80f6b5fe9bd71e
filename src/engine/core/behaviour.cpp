/*
 * Starts routines for a behaviour and passes calls on to the behaviours of an object. The delayed
 * calls are small coroutines that go through StartRoutine, so on an inactive object they give an
 * empty handle and never come.
 */
#include "engine/core/behaviour.h"

#include "engine/core/routine_scheduler.h"
#include "engine/core/service.h"

namespace engine {
namespace {

// Both parameters are taken by value, since the coroutine outlives the function that made it.
Routine CallAfter(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

}  // namespace

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!Owner().IsActive()) return {};
    return Service<RoutineScheduler>().Start(*this, std::move(routine));
}

RoutineHandle Behaviour::After(float seconds, std::function<void()> call) {
    return StartRoutine(CallAfter(WaitSeconds(seconds), std::move(call)));
}

RoutineHandle Behaviour::AfterReal(float seconds, std::function<void()> call) {
    return StartRoutine(CallAfter(WaitRealSeconds(seconds), std::move(call)));
}

void ForEachBehaviour(Object& object, const std::function<void(Behaviour&)>& call) {
    // By index, since a call may add components; none is freed before the frame ends.
    const size_t count = object.Components().size();
    // Activity is checked on each turn, so a call that deactivates the object spares the remaining
    // behaviours.
    for (size_t i = 0; i < count && object.IsActive(); ++i) {
        Behaviour* behaviour = object.BehaviourAt(i);
        if (behaviour && behaviour->HasAwoken()) behaviour->Guard([&] { call(*behaviour); });
    }
}

}  // namespace engine
