// From the stick to the blend values, and the speed and turning added to the root motion.

#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/creature/animal/animal.h"

namespace game {
namespace {

// As a rate for Lerp this covers a fifth of the way to rest in a frame of 0.02 s (10 * 0.02).
constexpr float kBrakingRate = 10;

}  // namespace

void Animal::Move(Vec3 move, bool directional) {
    // Height doesn't count, so a move straight up or down still passes for a released stick.
    const bool released = move.x == 0 && move.z == 0;
    if (std::exchange(movementReleased, released) != released) OnMovementReleased.Invoke(released);
    directionalMovement = directional;
    rawDirection = Normalized(move);
    if (LockUp) move.y = std::min(move.y, 0.0f);

    if (directional) return MoveToward(ClampLength(move, 1));
    movementAxis.x = move.x;
    movementAxis.z = move.z;
}

void Animal::MoveToward(Vec3 move) {
    const float time = Time::Delta();
    const bool freeInHeight = fly || underwater;
    rawDirection = Lerp(rawDirection, move, time * upDownSmoothness * 5);
    // On the ground the move lies along the surface at full length, however slightly the stick is
    // tilted. In free height its own length survives.
    if (!freeInHeight) move = Normalized(ProjectOnPlane(move, SurfaceNormal()));
    const Vec3 local = Owner().InverseTransformDirection(move);

    // The signs of a zero would make a half turn out of no move at all.
    movementAxis.x = move == kZero ? 0 : std::atan2(local.x, local.z);
    // Never negative, so a directional move doesn't back up: one straight behind gives an x of
    // about 3.14 in size and a z of 1, a half turn made while going forward.
    movementAxis.z = SmoothVertical ? std::abs(local.z) : local.z != 0 ? 1 : 0;
    if (!IgnoreYDir) {
        movementAxis.y = local.y;
    } else if (freeInHeight && !up && !down) {
        movementAxis.y = Lerp(movementAxis.y, 0, time * upDownSmoothness * 3);
    }

    if (!stand && !TagIs({AnimTag::Action, AnimTag::Sleep})) {
        TurnAboutMeshCentre(time * movementAxis.x * TurnMultiplier);
    }
    // Cleared last, because the turn above still reads x.
    if (CurrentTag() == AnimTag::Action) movementAxis = kZero;
}

// The first match wins. Water and flight need both the flag and the animator's tag, so a flag set
// ahead of its state leaves the choice to the lines below. On the ground, shift moves speed2 from
// trot to run and the slowest gait from walk to trot.
Speeds Animal::GaitNow() const {
    const int tag = CurrentTag();
    if (underwater && tag == AnimTag::Underwater) return underWaterSpeed;
    if (swim && tag == AnimTag::Swim) return swimSpeed;
    if (fly && tag == AnimTag::Fly) return flySpeed;
    if (fall || tag == AnimTag::Jump || tag == AnimTag::Fall) return {};
    if (speed3) return runSpeed;
    if (speed2) return shift ? runSpeed : trotSpeed;
    return shift ? trotSpeed : walkSpeed;
}

void Animal::AdditionalSpeed(float time) {
    currentSpeed = GaitNow();
    if (vertical < 0) currentSpeed.position = walkSpeed.position;
    currentSpeed.position *= scaleFactor;
    // The clamp keeps a sprinting `vertical` of 2 from doubling the push: with a unit T_Forward
    // and a position of 10, it adds 2 units a second at either 1 or 2.
    DeltaPosition += ClampLength(T_Forward * vertical, 1) * (currentSpeed.position / 5 * time);
    anim->speed = Lerp(anim->speed, currentSpeed.animator * animatorSpeed, currentSpeed.lerpAnimator * time);
}

void Animal::AdditionalTurn(float time) {
    // Sprinting eases `horizontal` toward 2, hence the clamp. The air turn below uses the
    // unclamped value.
    float degreesPerSecond = 2 * currentSpeed.rotation * Clamp(horizontal, -1, 1);
    const bool airborne = fall || TagIs({AnimTag::Jump, AnimTag::Fall});
    if (airborne && !fly && !swim && !stun && CurrentTag() != AnimTag::Action) {
        degreesPerSecond += airRotation * horizontal;
    }
    TurnAboutMeshCentre(degreesPerSecond * Sign(movementAxis.z) * time);
}

// Turning the object about its own origin would swing the body sideways, so the origin is also
// moved round the centre of the mesh's bounds. Without a live mesh only the rotation is added.
void Animal::TurnAboutMeshCentre(float degrees) {
    if (degrees == 0) return;
    DeltaRotation = DeltaRotation * AngleAxis(degrees, kUp);
    if (!animalMesh || !animalMesh->IsLive()) return;
    const Vec3 fromCentre = Owner().Position() - animalMesh->GetBounds().Center();
    DeltaPosition += AngleAxis(degrees, T_Up) * fromCentre - fromCentre;
}

void Animal::MovementSystem() {
    const float time = Time::Delta();
    const bool sprinting = shift && useShift;
    const bool onGround = !fly && !swim && CurrentTag() != AnimTag::Jump;
    // A groundSpeed of 2 becomes 3 in a sprint, and a slope of 0.5 or more takes it back to 2 if
    // SlowSlopes is set.
    float target = (swim || underwater ? 1 : groundSpeed) + (sprinting ? 1 : 0);
    float rate = currentSpeed.lerpPosition + 1;

    if (onGround && SlowSlopes && slope >= 0.5f && target > 1) target -= 1;
    const bool backingOffAnEdge = movementAxis.z < 0 && !fall && IsFallingBackwards(BackFallRayDistance);
    if (onGround && (slope >= 1 || backingOffAnEdge)) {
        target = 0;
        rate = kBrakingRate;
    }
    if (fly || underwater) YAxisMovement(upDownSmoothness, time);

    vertical = Lerp(vertical, target * movementAxis.z, rate * time);
    horizontal =
        Lerp(horizontal, movementAxis.x * (sprinting ? 2 : 1), (currentSpeed.lerpRotation + 1) * time);
    // Comes after the easing, since it judges by this frame's `vertical` and `horizontal`.
    UpdateStand();
    if (!swim && !fly) movementAxis.y = 0;
}

void Animal::UpdateStand() {
    // A GotoSleep of 0 turns this off. Otherwise reaching it ends `stand`, which in turn puts
    // `tired` back to 0.
    const bool sleepy = GotoSleep != 0 && tired >= GotoSleep;
    const bool busy = jump || damaged || stun || fall || swim || fly || isInAir || sleepy;
    stand = std::abs(horizontal) <= 0.1f && std::abs(vertical) <= 0.2f && movementReleased && !busy;
    if (!stand) tired = 0;
}

void Animal::YAxisMovement(float smoothness, float time) {
    // With both held, up wins.
    if (up) down = false;
    const float steepness = movementAxis.z > 0 ? 0.7f : 1;
    float target = directionalMovement ? movementAxis.y : 0;
    if (up) target = LockUp ? 0 : steepness;
    if (down) target = -steepness;
    movementAxis.y = Lerp(movementAxis.y, target, smoothness * time);
    if (std::abs(movementAxis.y) < 0.001f) movementAxis.y = 0;
}

}  // namespace game
