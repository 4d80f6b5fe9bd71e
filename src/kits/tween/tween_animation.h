#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "kits/tween/tween.h"

namespace engine {

NAMED_ENUM(TweenKind, MoveBy, RotateBy, Scale, PunchScale);

/// A tween of its own object, set up in content:
/// `TweenAnimation { kind = "MoveBy", to = { 0, 0.2, 0 }, loops = -1, loopType = "Yoyo" }`.
class TweenAnimation : public Behaviour {
public:
    static void Describe(Fields<TweenAnimation>& f);

    /// Puts back what an earlier play changed, and plays.
    void Restart();

private:
    void Start() override;
    void OnDestroy() override { tween.Kill(); }
    TweenHandle MakeTween();

    TweenKind kind = TweenKind::MoveBy;
    Vec3 to;  // local metres, degrees or scale
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool autoPlay = true;
    Event<> completed;

    std::function<void()> rewind;
    TweenHandle tween;
};

}  // namespace engine
