#pragma once

#include <functional>

namespace engine {

/// The points of a frame at which a module can work, in the order they come.
enum class Phase {
    LoadScenes,
    PumpEvents,
    Input,
    Pointer,  // the UI answers the mouse and the fingers
    // For each physics step that is due: this, the behaviours' fixed calls, the next four, then step waits.
    BeginStep,
    StepAnimation,
    BeforeSimulation,
    Simulation,
    Contacts,
    // Once a frame again.
    Interpolation,
    // The behaviours' start hooks and frame calls, then timed routines.
    Tweens,
    Timelines,
    Animation,
    Posing,  // IK and ragdolls, on top of the animation
    // The behaviours' late calls.
    Cameras,
    Effects,  // particles, trails, sound
    Layout,
    // These three run only in frames that are drawn, and must change nothing in the game.
    Draw,
    DrawOverlay,
    Present,
    // End-of-frame waits, then deferred destruction.
    Count,
};

/// Calls `hook` at that point of every frame for the rest of the run. A service does this as it is made.
void AddFrameHook(Phase phase, std::function<void()> hook);

}  // namespace engine
