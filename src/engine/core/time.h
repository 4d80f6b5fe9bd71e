#pragma once

#include <cstdint>

namespace engine {

/// The run's clocks, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    /// The game time this frame covers, or the step's length inside a physics step.
    static float Delta();
    static float RealDelta();
    /// Game time at this frame, or at this physics step inside one.
    static float Now();
    static float RealNow();
    static int64_t FrameCount();

    static float Scale();
    /// Takes effect from the next frame, but no further physics step runs once it is 0.
    static void SetScale(float scale);

    static float FixedStep();
    static void SetFixedStep(float seconds);
    static bool InFixedStep();
    /// How far the frame lies past the last physics step, from 0 to 1.
    static float StepFraction();
};

/// What `Time` reads. The `World` drives it.
struct Clock {
    /// A longer frame slows the game down rather than piling up physics steps.
    static constexpr float kLongestFrame = 0.1f;

    void BeginFrame(float realSeconds);
    /// Moves on by one physics step if one is due.
    bool BeginStep();
    void EndStep() { inStep = false; }

    double now = 0;
    double realNow = 0;
    double stepNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float step = 0.02f;
    int64_t frame = 0;
    bool inStep = false;
};

}  // namespace engine
