/*
 * Runs tweens on a few objects and checks their position or scale, together with a text to which
 * the callbacks append. That text shows which callbacks ran, in which order and how often. Seconds
 * and Frames move the time on, so a value can also be checked in the middle of a tween.
 */
#include "kits/tween/tween.h"

#include "engine/core/time.h"
#include "kits/tween/tween_animation.h"
#include "support/world_test.h"

namespace engine {
namespace {

class Tweens : public WorldTest {
protected:
    Object& box = Object::Create("Box");
    std::string calls;

    std::function<void()> Note(const char* text) {
        return [this, text] { calls += text; };
    }
};

TEST_F(Tweens, EasesHaveTheirShape) {
    // InQuad is 0.25 squared, OutQuad is 1 less 0.75 squared, and InOutCubic is 4 times 0.25
    // cubed. InBack is below zero because it first draws back.
    const std::pair<Ease, float> atAQuarter[] = {{Ease::Linear, 0.25f},     {Ease::InQuad, 0.0625f},
                                                 {Ease::OutQuad, 0.4375f},  {Ease::InOutCubic, 0.0625f},
                                                 {Ease::InBack, -0.06414f}, {Ease::OutBounce, 0.47266f}};
    for (const auto& [ease, value] : atAQuarter)
        EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-3f) << EnumName(ease);
}

TEST_F(Tweens, ArriveExactlyAndOnlyRealTimeOnesRunInAPause) {
    Time::SetScale(0);
    Tween::LocalMoveY(box, 0.3f, 0.5f).OnComplete(box, Note("moved "));
    Tween::Scale(box, Vec3(3), 1).SetEase(Ease::Linear).RealTime();
    Seconds(0.5f);
    EXPECT_NEAR(box.LocalScale().x, 2, 1e-4f);
    EXPECT_EQ(box.LocalPosition(), kZero);

    Time::SetScale(1);
    Frames(10);
    // This push sideways during the move must survive, so the tween may write only y.
    box.Translate(kRight);
    Frames(20);
    EXPECT_EQ(box.LocalPosition(), Vec3(1, 0.3f, 0));
    EXPECT_EQ(calls, "moved ");
}

TEST_F(Tweens, EndSilentlyWhenKilledOrWithTheirOwnerOrListener) {
    Object& other = Object::Create("Other");
    const TweenHandle killed = Tween::DelayedCall(box, 0.2f, Note("killed "));
    const TweenHandle orphan = Tween::Move(other, kOne, 0.2f).OnComplete(box, Note("orphan "));
    // This tween belongs to box and still arrives; only its listener is destroyed.
    Tween::Move(box, kOne, 0.2f).OnComplete(other, Note("deaf "));
    Tween::DelayedCall(box, 9, Note("hurried ")).Complete();
    killed.Kill();
    Destroy(other);
    Seconds(1);
    // The tween's target is gone by now, so completing it through the old handle must do nothing.
    orphan.Complete();
    EXPECT_EQ(calls, "hurried ");
    EXPECT_EQ(box.Position(), kOne);
}

TEST_F(Tweens, ASequencePlaysItsStepsInTurnUntilKilled) {
    const auto start = [this] {
        return Tween::Sequence(box, {Tween::MoveY(box, 2, 0.105f).OnComplete(box, Note("up ")),
                                     Tween::MoveY(box, 1, 0.19f).SetEase(Ease::Linear)})
            .OnComplete(box, Note("done "));
    };
    start();
    Seconds(0.2f);
    // 0.095 of the second step's 0.19 seconds have passed, half of the way from 2 to 1. The time
    // by which a frame overshoots the first step must therefore count towards the second.
    EXPECT_NEAR(box.Position().y, 1.5f, 1e-3f);
    Seconds(0.1f);
    EXPECT_EQ(calls, "up done ");

    const TweenHandle second = start();
    Frames(2);
    second.Kill();
    Seconds(1);
    EXPECT_EQ(calls, "up done ");
}

TEST_F(Tweens, OverlappingPunchesAndShakesReturnToTheRestingScale) {
    Tween::PunchScale(box, Vec3(0.7f), 0.1f, 1, 0);
    Frames(3);
    EXPECT_NEAR(box.LocalScale().x, 1.7f, 1e-3f);
    for (int i = 0; i < 5; ++i) {
        // Each shake starts while the one before still runs. Taking the current scale as the
        // resting one would make the box drift.
        Tween::ShakeScale(box, 0.1f, 0.1f);
        Frames(2);
        EXPECT_NE(box.LocalScale(), kOne);
    }
    Seconds(0.2f);
    EXPECT_EQ(box.LocalScale(), kOne);
}

TEST_F(Tweens, AnAnimationRestartsFromItsHome) {
    Object& gun = Spawn(R"(object "Gun" { at = { 0, 1, 0 },
        TweenAnimation { to = { 0, 0, -1 }, duration = 0.2, loops = 2, loopType = "Yoyo" } })");
    Seconds(0.2f);
    EXPECT_NEAR(gun.Position().z, -1, 1e-2f);
    // Restarts at the far end. If it took this place as its home, the second loop would bring the
    // gun back here instead of to (0, 1, 0).
    gun.GetComponent<TweenAnimation>()->Restart();
    Seconds(0.5f);
    EXPECT_EQ(gun.Position(), kUp);
}

}  // namespace
}  // namespace engine
