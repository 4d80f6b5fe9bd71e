// Finding the ground, keeping to it, and noticing when it has gone.

#include "game/creature/animal/animal.h"
#include "game/creature/animal/pivots.h"

namespace game {

Vec3 Animal::MainPivot() const {
    if (pivot_Chest) return pivot_Chest->GetPivot();
    return pivot_Hip ? pivot_Hip->GetPivot() : Owner().Position();
}

float Animal::MainPivotReach() const {
    return scaleFactor * (pivot_Chest ? pivot_Chest->multiplier : pivot_Hip ? pivot_Hip->multiplier : 1);
}

std::optional<RaycastHit> Animal::CastAtGround(Vec3 from, Vec3 direction, float length) const {
    return Physics::Raycast(from, direction, length, GroundLayer, Triggers::Ignore);
}

void Animal::RayCasting() {
    // These states cast on every frame, whatever the interval, because contact with the ground can
    // change quickly in them.
    const bool urgent = TagIs({AnimTag::Jump, AnimTag::JumpEnd, AnimTag::Recover, AnimTag::Fall});
    if (underwater || !(urgent || IsRayFrame(PivotsRayInterval))) return;
    scaleFactor = Owner().LocalScale().y;
    _Height = height * scaleFactor;

    hit_Hip.reset();
    if (pivot_Hip) hit_Hip = CastAtGround(pivot_Hip->GetPivot(), -T_Up, scaleFactor * pivot_Hip->multiplier);
    hit_Chest = CastAtGround(MainPivot(), -T_Up, MainPivotReach());
    backray = hit_Hip.has_value();
    frontray = hit_Chest && IsWalkable(hit_Chest->normal);
    // A miss always lets go of the platform. A hit during a jump does not attach a new one, since
    // the body is only passing over it.
    if (!backray || CurrentTag() != AnimTag::Jump) StandOn(backray ? hit_Hip->object : nullptr);

    if (!frontray && stand && !backray) fall = true;
    // With no hit at all the distance equals the height, so FixPosition sees no gap to close.
    FixDistance = hit_Hip ? hit_Hip->distance : hit_Chest ? hit_Chest->distance : _Height;
    // An animal with a single pivot uses its one result for both ends; otherwise FixRotation would
    // never find both rays grounded.
    if (!pivot_Hip) backray = frontray;
    if (!pivot_Chest) frontray = backray;
    slope = Slope();
}

Vec3 Animal::SurfaceNormal() const {
    if (!hit_Hip) return kUp;
    const Vec3 along = hit_Chest ? Normalized(hit_Chest->point - hit_Hip->point) : kZero;
    // Crossing up with the hip-to-chest line gives the sideways axis, and crossing the line with
    // that gives the normal. On level ground, forward (0, 0, 1) gives side (1, 0, 0) and normal
    // (0, 1, 0). Sideways tilt is left out. With one hit, or two at the same point, the hip's own
    // normal is used.
    return along == kZero ? hit_Hip->normal : Cross(along, Normalized(Cross(UpVector, along)));
}

float Animal::Slope() const {
    if (!pivot_Hip || !pivot_Chest) return 0;
    // With a limit of 45 degrees, ground tilted by 22.5 gives 0.5 when the chest is higher and
    // -0.5 when it is lower.
    return Angle(SurfaceNormal(), UpVector) / maxAngleSlope *
           (pivot_Chest->Y() > pivot_Hip->Y() ? 1.0f : -1.0f);
}

void Animal::FixRotation(float time) {
    if (swim || fly || underwater) return;
    // A descent steeper than the limit, such as a slope of -1.2, fails this test and is righted
    // towards UpVector by the branch below.
    if (!isInAir && slope >= -1 && CurrentTag() != AnimTag::NoAlign && backray && frontray) {
        AlignRotation(SurfaceNormal(), time);
    } else if (slope < 0 || CurrentTag() == AnimTag::Fall) {
        AlignRotation(UpVector, time);
    }
}

void Animal::AlignRotation(Vec3 normal, float time) {
    const Quat lean = FromToRotation(kUp, Owner().InverseTransformDirection(normal));
    // The exponential makes the easing independent of frame rate: two half steps turn as far as
    // one whole step. At a rate of 30, a step of 0.02 seconds covers about 45 percent of the lean.
    DeltaRotation = Slerp(kNoRotation, lean, 1 - std::exp(-AlingToGround * time)) * DeltaRotation;
}

void Animal::FixPosition(float time) {
    if (swim || isInAir) return;
    // Positive when the body is too low: a height of 1 and a measured distance of 0.8 call for a
    // lift of 0.2. A body that is too high is always eased down, at 0.4 of the gap for a rate of
    // 20 and a step of 0.02 seconds.
    const float sunk = _Height - FixDistance;
    const float eased = sunk * Clamp01(time * SnapToGround);
    if (sunk < 0) {
        YFix += eased;
    } else if (!fall) {
        YFix += sunk < 0.01f || stand ? sunk : eased;
    }
    // Several physics steps can pass between casts. Without this update each would correct the
    // same measured gap again.
    FixDistance += YFix;
}

void Animal::StandOn(Ref<Object> ground) {
    // Returning early keeps the recorded pose; recording it again would lose the platform's
    // movement since the last step.
    if (platform == ground) return;
    platform = ground;
    if (!platform) return;
    platform_Pos = platform->Position();
    platform_formAngle = platform->EulerAngles().y;
}

void Animal::UpdatePlatformMovement(bool turning) {
    if (underwater || fly || TagIs({AnimTag::Jump, AnimTag::NoAlign})) platform = nullptr;
    if (!platform) return;
    const Vec3 position = platform->Position();
    // Position is followed in the physics step and yaw in the frame update, each against its own
    // recorded value.
    if (!turning) {
        FixedDeltaPos += position - std::exchange(platform_Pos, position);
        return;
    }
    const float yaw = platform->EulerAngles().y;
    // DeltaAngle takes the short way round, so going from 350 to 10 degrees counts as 20, not
    // -340.
    const float turned = DeltaAngle(std::exchange(platform_formAngle, yaw), yaw);
    if (turned == 0) return;
    const Quat turn = AngleAxis(turned, kUp);
    const Vec3 arm = Owner().Position() - position;
    DeltaRotation = DeltaRotation * turn;
    // The body circles the platform's centre as well as turning, and this is how far its place on
    // the platform shifts.
    FixedDeltaPos += turn * arm - arm;
}

void Animal::Falling() {
    const bool afloat = swim && CurrentTag() != AnimTag::SwimJump;
    if (afloat || underwater || !IsRayFrame(FallRayInterval)) return;
    if (TagIs({AnimTag::Sleep, AnimTag::Action, AnimTag::Swim, AnimTag::Idle})) return;

    // Faster animals look further ahead: a ground speed of 3 with shift held gives 4 * 0.1, or 0.4
    // units at scale 1.
    const float lookAhead = (groundSpeed + (shift ? 1.0f : 0.0f)) * FallRayDistance * scaleFactor;
    const Vec3 fall_Point = MainPivot() + T_Forward * lookAhead;
    const bool airborne = TagIs({AnimTag::Jump, AnimTag::Fall, AnimTag::Fly});
    const auto FallHit =
        CastAtGround(fall_Point, -T_Up, MainPivotReach() * (airborne ? FallRayMultiplier : 1));
    // Ground that rises ahead is never a fall, however steep.
    const bool dropsAway =
        FallHit && Dot(FallHit->normal, Flat(T_Forward)) >= 0 && !IsWalkable(FallHit->normal);
    // Set afresh on each check, so this also clears a fall that RayCasting raised.
    fall = !FallHit || dropsAway || (!frontray && !backray);
    if (fall) return;

    if (CurrentTag() == AnimTag::Fly && land) {
        SetFly(false);
        InAir(false);
        groundSpeed = LastGroundSpeed;
    }
    if (CurrentTag() == AnimTag::SwimJump) SetSwim(false);
}

bool Animal::IsFallingBackwards(float amount) const {
    // A normal this low means a surface tilted by about 53 degrees; anything steeper counts as a
    // fall.
    constexpr float kSteepestNormalY = 0.6f;
    if (!IsRayFrame(FallRayInterval)) return false;
    const Vec3 hip = pivot_Hip ? pivot_Hip->GetPivot() : Owner().Position() + kUp * _Height;
    const float reach = (pivot_Hip ? pivot_Hip->multiplier : 1) * FallRayMultiplier * scaleFactor;
    const auto behind = CastAtGround(hip - T_Forward * amount, -T_Up, reach);
    // With nothing behind, it is a fall only if the animal is backing up and not swimming.
    return behind ? behind->normal.y < kSteepestNormalY : !swim && movementAxis.z < 0;
}

}  // namespace game
