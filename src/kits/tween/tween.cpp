/*
 * Builds tweens and hands back weak handles to them. Most factories wrap their target in a begin
 * closure, which reads the starting state when the tween is first shown and returns the closure
 * that applies each eased progress. `Start` packs this into a `RunningTween` and gives it to the
 * `TweenRunner` service, which owns it and moves it on. The handle's setters write straight into
 * that running tween, so they are meant to be chained right after creation, before the runner's
 * next update.
 */
#include "kits/tween/tween.h"

#include <algorithm>

#include "engine/core/service.h"
#include "kits/tween/tween_runner.h"

namespace engine {

TweenHandle TweenHandle::SetEase(Ease ease) const {
    // `Lock` gives null once the tween has been dropped, which turns the setter into a no-op.
    if (const auto tween = Lock()) tween->ease = ease;
    return *this;
}

TweenHandle TweenHandle::RealTime(bool real) const {
    if (const auto tween = Lock()) tween->realTime = real;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (const auto tween = Lock()) tween->delay = std::max(seconds, 0.0f);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    if (const auto tween = Lock()) {
        // A count of 0 still plays once, because the runner takes at least one loop.
        tween->loops = count;
        tween->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::OnComplete(const Entity& listener, std::function<void()> call) const {
    if (const auto tween = Lock()) tween->completed.Add(listener, std::move(call));
    return *this;
}

bool TweenHandle::IsRunning() const {
    const auto tween = Lock();
    return tween && tween->IsAlive();
}

void TweenHandle::Kill() const {
    // Only marks the tween: `completed` is not invoked, and the runner drops it in its next
    // update.
    if (const auto tween = Lock()) tween->ended = true;
}

void TweenHandle::Complete() const {
    // Without the check, an ended tween would apply its last value again, perhaps to a target that
    // is gone.
    if (IsRunning()) Lock()->Complete();
}

namespace Tween {
namespace {

// A tween does not outlive its target, so the closures below may keep a plain reference to it.

TweenHandle Start(const Entity& owner, float seconds, Begin begin,
                  std::vector<std::shared_ptr<RunningTween>> steps) {
    RunningTween tween;
    tween.owner = owner.GetHandle();
    tween.duration = std::max(seconds, 0.0f);
    tween.begin = std::move(begin);
    tween.steps = std::move(steps);
    return Service<TweenRunner>().Add(std::move(tween));
}

// A getter and setter pair, so that `Slide` can serve position, local position and scale alike.
struct VectorProperty {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};
constexpr VectorProperty kPosition{&Object::Position, &Object::SetPosition};
constexpr VectorProperty kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr VectorProperty kScale{&Object::LocalScale, &Object::SetLocalScale};

/// `axes` is 1 on each axis that moves and 0 on the others.
TweenHandle Slide(Object& target, VectorProperty property, Vec3 to, float seconds, Vec3 axes = kOne) {
    return Custom(target, seconds, [=, &target]() -> Apply {
        // `from` is read when the tween begins, not when it is made. The current value is read
        // again at each step, so an axis whose `axes` is 0 is written back as found. Moving y from
        // 1 to 5 gives y = 3 at `t` = 0.5 and leaves x and z to others.
        return [=, &target, from = (target.*property.get)()](float t) {
            (target.*property.set)(glm::mix((target.*property.get)(), glm::mix(from, to, t), axes));
        };
    });
}

TweenHandle Turn(Object& target, Quat (Object::*get)() const, void (Object::*set)(Quat), Quat to,
                 float seconds) {
    // `glm::slerp` takes the shorter arc, so a turn of more than 180 degrees needs
    // `LocalRotateBy`.
    return Custom(target, seconds, [=, &target]() -> Apply {
        return [=, &target, from = (target.*get)()](float t) {
            (target.*set)(glm::normalize(glm::slerp(from, to, t)));
        };
    });
}

/// Takes the scale from rest through `offset(0)`, `offset(1)` and so on, each fainter, and back to rest.
TweenHandle Wobble(Object& target, float seconds, int vibrato, const std::function<Vec3(int)>& offset) {
    // The swing count is cut to a whole number and is at least 2, so 10 a second over 0.45 seconds
    // gives 4.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<Vec3> path(swings + 1);
    // Both ends of the path stay zero, which is the rest scale. With 4 swings the offsets between
    // them are weighted 1, 0.75 and 0.5. `offset` is called here and not kept, so it may refer to
    // the caller's locals.
    for (int i = 1; i < swings; ++i)
        path[i] = offset(i - 1) * (1 - static_cast<float>(i - 1) / static_cast<float>(swings));

    // Completing the earlier wobble puts the scale back at its rest. Otherwise the new one could
    // take a scale in mid-swing for its rest and end there.
    Service<TweenRunner>().CompleteWobble(target);
    const TweenHandle handle = Custom(target, seconds, [=, &target]() -> Apply {
        return [=, &target, rest = target.LocalScale()](float t) {
            // With 4 swings, `t` = 0.6 gives 2.4, which is 0.4 of the way from `path[2]` to
            // `path[3]`. At `t` = 1 the index is held at 3 and the fraction is 1, which lands on
            // rest. The clamp keeps an overshooting ease inside the path.
            const float along = Clamp01(t) * static_cast<float>(swings);
            const int swing = std::min(static_cast<int>(along), swings - 1);
            const float within = Eased(Ease::OutQuad, along - static_cast<float>(swing));
            target.SetLocalScale(rest + glm::mix(path[swing], path[swing + 1], within));
        };
    });
    // The runner holds the tween it was just given, so the lock cannot be null here.
    handle.Lock()->isWobble = true;
    // Each swing is eased on its own, so the tween as a whole runs evenly.
    return handle.SetEase(Ease::Linear);
}

}  // namespace

TweenHandle Custom(const Entity& owner, float seconds, Begin begin) {
    return Start(owner, seconds, std::move(begin), {});
}

TweenHandle Move(Object& target, Vec3 to, float seconds) {
    return Slide(target, kPosition, to, seconds);
}

TweenHandle LocalMove(Object& target, Vec3 to, float seconds) {
    return Slide(target, kLocalPosition, to, seconds);
}

TweenHandle MoveY(Object& target, float to, float seconds) {
    // `Vec3(to)` fills all three axes, and `kUp` then lets only y through.
    return Slide(target, kPosition, Vec3(to), seconds, kUp);
}

TweenHandle LocalMoveY(Object& target, float to, float seconds) {
    return Slide(target, kLocalPosition, Vec3(to), seconds, kUp);
}

TweenHandle LocalMoveZ(Object& target, float to, float seconds) {
    return Slide(target, kLocalPosition, Vec3(to), seconds, kForward);
}

TweenHandle Rotate(Object& target, Quat to, float seconds) {
    return Turn(target, &Object::Rotation, &Object::SetRotation, to, seconds);
}

TweenHandle LocalRotate(Object& target, Quat to, float seconds) {
    return Turn(target, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds);
}

TweenHandle LocalRotateBy(Object& target, Vec3 degrees, float seconds) {
    return Custom(target, seconds, [=, &target]() -> Apply {
        return [=, &target, from = target.LocalEulerAngles()](float t) {
            target.SetLocalEulerAngles(from + degrees * t);
        };
    });
}

TweenHandle Scale(Object& target, Vec3 to, float seconds) {
    return Slide(target, kScale, to, seconds);
}

TweenHandle PunchScale(Object& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // With 4 swings and an elasticity of 0.5, the peaks are `punch`, -0.375 and 0.5 times `punch`
    // once the fading is applied.
    return Wobble(target, seconds, vibrato,
                  [=](int swing) { return swing % 2 == 0 ? punch : punch * -elasticity; });
}

TweenHandle ShakeScale(Object& target, float seconds, float strength, int vibrato) {
    RandomStream& noise = Service<TweenRunner>().noise;
    return Wobble(target, seconds, vibrato, [&](int) { return noise.OnUnitSphere() * strength; });
}

TweenHandle DelayedCall(const Entity& owner, float seconds, std::function<void()> call) {
    // With no begin closure there is nothing to apply, and the duration is the wait. The owner is
    // also the listener, so the call is dropped with it.
    return Custom(owner, seconds, nullptr).OnComplete(owner, std::move(call));
}

TweenHandle Sequence(const Entity& owner, const std::vector<TweenHandle>& steps) {
    std::vector<std::shared_ptr<RunningTween>> taken;
    for (const TweenHandle& step : steps) {
        // Marking a step makes the runner skip it and let go of it, so from here on `taken` keeps
        // it alive. Steps that have already ended are left out.
        if (step.IsRunning()) taken.emplace_back(step.Lock())->isStep = true;
    }
    return Start(owner, 0, nullptr, std::move(taken));
}

}  // namespace Tween
}  // namespace engine
