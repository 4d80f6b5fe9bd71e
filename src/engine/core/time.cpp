/*
 * Advances game, real and physics time, and serves them through `Time`. BeginFrame moves `now`
 * ahead, then repeated BeginStep calls let `stepNow` catch up in fixed steps. Between BeginStep
 * and EndStep, Delta and Now answer with the step's time instead of the frame's.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace engine {

void Clock::BeginFrame(float realSeconds) {
    ++frame;
    realDelta = realSeconds;
    realNow += realSeconds;
    // Capped before scaling: a frame of 0.5 s at scale 2 gives 0.2 s of game time, while real time
    // gains the full 0.5.
    delta = std::min(realSeconds, kLongestFrame) * scale;
    now += delta;
}

bool Clock::BeginStep() {
    constexpr double kRounding = 1e-6;
    // The margin keeps a step that is exactly due from slipping to the next frame through
    // rounding.
    inStep = scale > 0 && stepNow + step <= now + kRounding;
    if (inStep) stepNow += step;
    return inStep;
}

float Time::Delta() {
    const Clock& clock = Service<Clock>();
    return clock.inStep ? clock.step : clock.delta;
}

float Time::RealDelta() {
    return Service<Clock>().realDelta;
}

float Time::Now() {
    const Clock& clock = Service<Clock>();
    return static_cast<float>(clock.inStep ? clock.stepNow : clock.now);
}

float Time::RealNow() {
    return static_cast<float>(Service<Clock>().realNow);
}

int64_t Time::FrameCount() {
    return Service<Clock>().frame;
}

float Time::Scale() {
    return Service<Clock>().scale;
}

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) return LogError("{} is not a time scale", scale);
    Service<Clock>().scale = scale;
}

float Time::FixedStep() {
    return Service<Clock>().step;
}

void Time::SetFixedStep(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.001f) return LogError("{} is not a step length", seconds);
    Service<Clock>().step = seconds;
}

bool Time::InFixedStep() {
    return Service<Clock>().inStep;
}

float Time::StepFraction() {
    const Clock& clock = Service<Clock>();
    // Clamped because the margin in BeginStep can put `stepNow` just past `now`, and a scale of 0
    // can leave several steps undone.
    return std::clamp(static_cast<float>(clock.now - clock.stepNow) / clock.step, 0.0f, 1.0f);
}

}  // namespace engine
