/*
 * Moves the tweens on in the frame's tween phase and drops those that have ended. `Update` calls
 * `Advance`, which uses up the delay, then shows the current loop or passes the time to a
 * sequence's steps.
 */
#include "kits/tween/tween_runner.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

float RunningTween::Advance(float seconds) {
    constexpr double kRounding = 1e-6;
    // A delay of 0.3 in a step of 0.5 leaves 0.2 to play.
    const float waited = std::min(delay, seconds);
    delay -= waited;
    seconds -= waited;
    if (delay > 0) return 0;
    if (!steps.empty()) return AdvanceSteps(seconds);

    elapsed += seconds;
    // Three loops of 0.5 seconds are over at 1.5, so at 1.6 the next step of a sequence gets 0.1.
    const double leftOver = elapsed - duration * std::max(loops, 1);
    // A zero duration ends at once even when looping for ever, which also keeps the division below
    // from dividing by zero.
    if (duration <= 0 || (loops >= 0 && leftOver >= -kRounding)) {
        Complete();
        return static_cast<float>(std::max(leftOver, 0.0));
    }
    const double played = elapsed / duration;
    ShowLoop(static_cast<int>(played), static_cast<float>(played - std::floor(played)));
    return 0;
}

float RunningTween::AdvanceSteps(float seconds) {
    for (const auto& step : steps) {
        if (step->IsAlive()) seconds = step->Advance(seconds);
        // A step's callback may have killed the sequence.
        if (step->IsAlive() || ended) return 0;
    }
    Finish();
    return seconds;
}

void RunningTween::Complete() {
    for (const auto& step : steps) {
        if (step->IsAlive() && !ended) step->Complete();
    }
    ShowLoop(std::max(loops, 1) - 1, 1);
    Finish();
}

void RunningTween::ShowLoop(int loop, float progress) {
    if (!begin) return;
    if (!apply) apply = begin();
    // Loops count from 0, so two yoyo loops end back at progress 0.
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    apply(Eased(ease, backwards ? 1 - progress : progress));
}

void RunningTween::Finish() {
    // `ended` is set before the callbacks run, so completing again from inside one does not repeat
    // them.
    if (!std::exchange(ended, true)) completed.Invoke();
}

TweenRunner::TweenRunner() {
    AddFrameHook(Phase::Tweens, [this] { Update(); });
}

TweenHandle TweenRunner::Add(RunningTween tween) {
    return TweenHandle(tweens.emplace_back(std::make_shared<RunningTween>(std::move(tween))));
}

void TweenRunner::CompleteWobble(const Object& target) {
    const auto found = std::ranges::find_if(tweens, [&](const auto& tween) {
        return tween->isWobble && !tween->ended && tween->owner == target.GetHandle();
    });
    if (found != tweens.end()) TweenHandle(*found).Complete();
}

void TweenRunner::Update() {
    // Tweens that callbacks add wait for the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Callbacks may grow the vector, but the tween itself stays where it is.
        RunningTween& tween = *tweens[i];
        const float seconds = tween.realTime ? Time::RealDelta() : Time::Delta();
        if (tween.isStep || !tween.IsAlive() || seconds <= 0) continue;
        try {
            tween.Advance(seconds);
        } catch (const std::exception& failure) {
            tween.ended = true;
            LogError("a tween failed: {}", failure.what());
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->isStep || !tween->IsAlive(); });
}

}  // namespace engine
