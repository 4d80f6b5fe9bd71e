// Taking to the water and to the air.

#include "engine/animation/animator.h"
#include "game/creature/animal/animal.h"
#include "game/creature/animal/pivots.h"

namespace game {

void Animal::Swimming(float time) {
    if (!hasSwim || !canSwim || !pivot_Water || underwater || stand) return;
    // Between ray frames the last `isInWater` and `waterLevel` go on being used.
    if (IsRayFrame(WaterRayInterval)) RaycastWater();
    if (!isInWater) return SetSwim(false);

    // An animal that is neither wading out nor below the surface keeps the swim state it had.
    if (IsWadingOut()) {
        SetSwim(false);
    } else if (MainPivot().y <= waterLevel) {
        SetSwim(true);
    }
    if (!swim) return;

    const Vec3 surface = WaterHitCenter ? WaterHitCenter->normal : kUp;
    if (Angle(T_Up, surface) > 0.5f) AlignRotation(surface, time);
    if (down && CanGoUnderWater && !TagIs({AnimTag::Jump, AnimTag::SwimJump})) {
        underwater = true;
        OnUnderWater.Invoke();
    }
}

void Animal::RaycastWater() {
    WaterHitCenter = Physics::Raycast(pivot_Water->GetPivot(), kDown, scaleFactor * pivot_Water->multiplier,
                                      WaterLayer, Triggers::Collide);
    if (WaterHitCenter) waterLevel = WaterHitCenter->point.y;
    // A miss during a SwimJump is ignored, so leaping clear of the surface doesn't count as
    // leaving the water.
    if (WaterHitCenter || CurrentTag() != AnimTag::SwimJump) isInWater = WaterHitCenter.has_value();
}

bool Animal::IsWadingOut() const {
    // The end that leads finds the bottom first: the chest going forward, the hip otherwise. With
    // a _Height of 2, a hit nearer than 1.6 means wading.
    const std::optional<RaycastHit>& leading = movementAxis.z > 0 ? hit_Chest : hit_Hip;
    return movementAxis.z != 0 && leading && leading->distance < 0.8f * _Height &&
           CurrentTag() != AnimTag::Recover;
}

void Animal::SetSwim(bool value) {
    constexpr float kSettlingTime = 0.8f;
    // A change within 0.8 s of the last is dropped, not queued, which stops flickering at the
    // water's edge. Swimming() simply asks again.
    if (swim == value || Time::Now() - swimChanged < kSettlingTime) return;
    swim = value;
    swimChanged = Time::Now();
    currentSpeed = swimSpeed;
    if (!swim) return;
    fly = fall = false;
    InAir(false);
    OnSwim.Invoke();
}

void Animal::SetFly(bool value) {
    // ToggleFly flips the state whatever is wanted, so this comparison is what makes it a setter.
    if (hasFly && fly != value) ToggleFly(true);
}

void Animal::ToggleFly(bool toggle) {
    if (!canFly || !toggle) return;
    fly = !fly;
    if (fly) {
        SetGravity(false);
        // Flight starts at speed 1. The gait set aside here comes back when flight is toggled off.
        LastGroundSpeed = std::exchange(groundSpeed, 1);
        InAir(true);
        currentSpeed = flySpeed;
        StartRoutine(LevelOut());
    } else {
        groundSpeed = LastGroundSpeed;
    }
    OnFly.Invoke(fly);
}

void Animal::Start_Flying() {
    if (!StartFlying || !hasFly || !canFly) return;
    stand = false;
    SetFly(true);
    anim->Play("Fly");
}

Routine Animal::LevelOut() {
    for (float remaining = 0.3f; remaining > 0; remaining -= Time::Delta()) {
        // The share grows as time runs out: in frames of 0.1 s it is 1/3, 1/2, then 1, taking a
        // tilt of 30 degrees to 20, 10 and 0.
        const Quat lean =
            Slerp(kNoRotation, FromToRotation(Owner().Up(), UpVector), Time::Delta() / remaining);
        Owner().SetRotation(lean * Owner().Rotation());
        co_await NextFrame();
    }
}

}  // namespace game
