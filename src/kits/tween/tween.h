#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "kits/tween/ease.h"

namespace engine {

struct RunningTween;

NAMED_ENUM(LoopType, Restart, Yoyo);

/// Names a tween. Every call is safe on an empty or finished one, and dropping it stops nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<RunningTween> running) : running(std::move(running)) {}

    /// `OutQuad` unless set.
    TweenHandle SetEase(Ease ease) const;
    /// Goes on while the game is paused.
    TweenHandle RealTime(bool real = true) const;
    TweenHandle SetDelay(float seconds) const;
    /// Plays `count` times in all, or for ever when that is negative.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Not called when the tween is killed, or once `listener` is gone.
    TweenHandle OnComplete(const Entity& listener, std::function<void()> call) const;

    bool IsRunning() const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end, and calls back.
    void Complete() const;

    std::shared_ptr<RunningTween> Lock() const { return running.lock(); }

private:
    std::weak_ptr<RunningTween> running;
};

/// A tween first moves in the tween phase after it was made, from wherever its target is by then. It ends
/// when its owner or target is destroyed, but not when that is merely inactive.
namespace Tween {

/// Is handed the eased progress, which runs from 0 to exactly 1.
using Apply = std::function<void(float)>;
/// Runs as the tween begins, to read the starting state.
using Begin = std::function<Apply()>;

TweenHandle Custom(const Entity& owner, float seconds, Begin begin);

/// Hands `set` each number or vector on the way.
template <class T, class Set>
TweenHandle Value(const Entity& owner, T from, T to, float seconds, Set set) {
    return Custom(owner, seconds,
                  [=]() -> Apply { return [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); }; });
}

TweenHandle Move(Object& target, Vec3 to, float seconds);
TweenHandle LocalMove(Object& target, Vec3 to, float seconds);
// These leave the other two axes to whoever else moves them.
TweenHandle MoveY(Object& target, float to, float seconds);
TweenHandle LocalMoveY(Object& target, float to, float seconds);
TweenHandle LocalMoveZ(Object& target, float to, float seconds);

// The short way round.
TweenHandle Rotate(Object& target, Quat to, float seconds);
TweenHandle LocalRotate(Object& target, Quat to, float seconds);
/// Adds to the local Euler angles, however many turns that takes.
TweenHandle LocalRotateBy(Object& target, Vec3 degrees, float seconds);

TweenHandle Scale(Object& target, Vec3 to, float seconds);
// These end at the scale they began with. A new one first completes the one that the target is in.
/// Swells by `punch` and swings back `vibrato` times a second, `elasticity` (0 to 1) as far the other way.
TweenHandle PunchScale(Object& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Trembles by up to `strength` on each axis, dying down.
TweenHandle ShakeScale(Object& target, float seconds, float strength, int vibrato = 10);

/// On game time, unless made `RealTime`.
TweenHandle DelayedCall(const Entity& owner, float seconds, std::function<void()> call);
/// Takes over tweens that were just made, and plays them one after another on its own clock.
TweenHandle Sequence(const Entity& owner, const std::vector<TweenHandle>& steps);

}  // namespace Tween
}  // namespace engine
