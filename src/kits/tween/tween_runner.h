#pragma once

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "kits/tween/tween.h"

namespace engine {

struct RunningTween {
    bool IsAlive() const { return !ended && owner.Get(); }
    /// Moves on, and gives the time that was left over after the end.
    float Advance(float seconds);
    void Complete();

    Handle owner;
    float duration = 0;
    Tween::Begin begin;
    std::vector<std::shared_ptr<RunningTween>> steps;  // of a sequence
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool isStep = false;    // its sequence moves it on
    bool isWobble = false;  // a punch or a shake
    bool ended = false;
    Event<> completed;

private:
    float AdvanceSteps(float seconds);
    void ShowLoop(int loop, float progress);
    void Finish();

    Tween::Apply apply;
    double elapsed = 0;
};

/// The service that moves every tween on, the oldest first.
class TweenRunner {
public:
    TweenRunner();

    TweenHandle Add(RunningTween tween);
    void CompleteWobble(const Object& target);

    RandomStream noise;

private:
    void Update();

    std::vector<std::shared_ptr<RunningTween>> tweens;
};

}  // namespace engine
