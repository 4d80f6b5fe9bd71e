/*
 * Plays one tween on its owner from values set in content. `Restart` stops the previous play,
 * undoes its change through `rewind`, and has `MakeTween` build the next one and record a new
 * `rewind`.
 */
#include "kits/tween/tween_animation.h"

#include "engine/content/describe.h"

namespace engine {

REGISTER_TYPE(TweenAnimation);

void TweenAnimation::Describe(Fields<TweenAnimation>& f) {
    f.Field("kind", &TweenAnimation::kind);
    f.Required("to", &TweenAnimation::to);
    f.Field("duration", &TweenAnimation::duration);
    f.Field("delay", &TweenAnimation::delay);
    f.Field("ease", &TweenAnimation::ease);
    f.Field("loops", &TweenAnimation::loops);
    f.Field("loopType", &TweenAnimation::loopType);
    f.Field("realTime", &TweenAnimation::realTime);
    f.Field("autoPlay", &TweenAnimation::autoPlay);
    f.Field("completed", &TweenAnimation::completed);
    f.Action("Restart", &TweenAnimation::Restart);
}

void TweenAnimation::Start() {
    if (autoPlay) Restart();
}

void TweenAnimation::Restart() {
    // The old tween must stop and its change be undone before `MakeTween` reads the current state
    // as home. Otherwise a `MoveBy` restarted halfway would drift further each time. On the first
    // play both the handle and `rewind` are empty.
    tween.Kill();
    if (rewind) rewind();
    tween = MakeTween().SetDelay(delay).SetLoops(loops, loopType).RealTime(realTime);
    tween.OnComplete(*this, [this] { completed.Invoke(); });
}

TweenHandle TweenAnimation::MakeTween() {
    Object& target = Owner();
    if (kind == TweenKind::MoveBy) {
        rewind = [&target, home = target.LocalPosition()] { target.SetLocalPosition(home); };
        return Tween::LocalMove(target, target.LocalPosition() + to, duration).SetEase(ease);
    }
    if (kind == TweenKind::RotateBy) {
        rewind = [&target, home = target.LocalRotation()] { target.SetLocalRotation(home); };
        return Tween::LocalRotateBy(target, to, duration).SetEase(ease);
    }
    rewind = [&target, home = target.LocalScale()] { target.SetLocalScale(home); };
    if (kind == TweenKind::Scale) return Tween::Scale(target, to, duration).SetEase(ease);
    // The ease is not passed on, since a punch eases each swing itself.
    return Tween::PunchScale(target, to, duration);
}

}  // namespace engine
