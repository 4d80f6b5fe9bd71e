#pragma once

#include <array>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;
struct Collision;

/// The calls that cost something every frame or step, and stop coming once a behaviour proves not to
/// override them.
enum class Hook { FixedUpdate, Update, LateUpdate, TriggerStay, CollisionStay, AnimatorMove };

/// A component that takes part in the frame and can run routines.
class Behaviour : public Component {
public:
    Behaviour() { isBehaviour = true; }

    /// Runs `routine` up to its first wait. It ends when this is destroyed or its object is
    /// deactivated, but carries on while this is merely disabled. On an inactive object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls once after game time, or real time, as a routine of this behaviour.
    RoutineHandle After(float seconds, std::function<void()> call);
    RoutineHandle AfterReal(float seconds, std::function<void()> call);
    void StopAllRoutines() { ++routineEpoch; }

    bool Uses(Hook hook) const { return (unusedHooks & Bit(hook)) == 0; }

    // The engine's modules deliver these through `ForEachBehaviour`, to disabled behaviours too.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) { MarkUnused(Hook::TriggerStay); }
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) { MarkUnused(Hook::CollisionStay); }
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnParticleCollision(Object&) {}
    virtual void OnAnimatorMove() { MarkUnused(Hook::AnimatorMove); }
    virtual void OnAnimatorIK(int /*layer*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    /// Once, before the first frame or step in which this is enabled.
    virtual void Start() {}

private:
    friend class HookScheduler;
    friend class RoutineScheduler;

    virtual void FixedUpdate() { MarkUnused(Hook::FixedUpdate); }
    virtual void Update() { MarkUnused(Hook::Update); }
    virtual void LateUpdate() { MarkUnused(Hook::LateUpdate); }

    static unsigned Bit(Hook hook) { return 1u << static_cast<int>(hook); }
    void MarkUnused(Hook hook) { unusedHooks |= Bit(hook); }

    std::array<int, 3> passSlots{-1, -1, -1};  // by Hook
    unsigned unusedHooks = 0;
    unsigned routineEpoch = 0;  // a routine lives while this is what it was at the routine's start
    bool started = false;
};

/// Calls every awoken behaviour of an active object, each under its `Guard`.
void ForEachBehaviour(Object& object, const std::function<void(Behaviour&)>& call);

}  // namespace engine
