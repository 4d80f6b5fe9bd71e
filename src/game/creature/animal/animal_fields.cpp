/*
 * Names the fields, watched values and actions of the animal, its gaits and its pivots for the
 * engine's description system. The animal's list comes in two parts: Describe first hands over to
 * DescribeSettings for the tuning values, then adds requests, events, state and actions. Each name
 * is a string of its own, so renaming a member leaves the described name as it was.
 */
#include "engine/content/describe.h"
#include "game/creature/animal/animal.h"
#include "game/creature/animal/pivots.h"

namespace game {

REGISTER_TYPE(Animal);
REGISTER_TYPE(Pivots);

void Pivots::Describe(Fields<Pivots>& f) {
    // Length of the ray cast from the pivot, before scaling: 1.5 on an animal of scale 2 reaches 3
    // units.
    f.Field("multiplier", &Pivots::multiplier);
}

// The order here is independent of the struct's. Initialisers such as walkSpeed{8, 4, 6} do follow
// the declaration and fill the three lerps, so the members must not be reordered there.
void Speeds::Describe(Fields<Speeds>& f) {
    f.Field("name", &Speeds::name);
    f.Field("position", &Speeds::position);
    f.Field("animator", &Speeds::animator);
    f.Field("rotation", &Speeds::rotation);
    f.Field("lerpPosition", &Speeds::lerpPosition);
    f.Field("lerpAnimator", &Speeds::lerpAnimator);
    f.Field("lerpRotation", &Speeds::lerpRotation);
}

void Animal::Describe(Fields<Animal>& f) {
    DescribeSettings(f);

    // jump and attack2 are not among these requests; the SetJump and SetSecondaryAttack actions
    // raise them for a few frames instead.
    f.Field("shift", &Animal::shift);
    f.Field("up", &Animal::up);
    f.Field("down", &Animal::down);
    f.Field("dodge", &Animal::dodge);
    f.Field("action", &Animal::action);
    f.Field("stun", &Animal::stun);

    f.Field("OnJump", &Animal::OnJump);
    f.Field("OnSwim", &Animal::OnSwim);
    f.Field("OnUnderWater", &Animal::OnUnderWater);
    f.Field("OnFly", &Animal::OnFly);
    f.Field("OnMovementReleased", &Animal::OnMovementReleased);
    f.Field("OnAnimationChange", &Animal::OnAnimationChange);

    // The animal works these out as it runs. RayCasting computes the slope, for example, so a
    // value written from outside would be replaced at its next cast.
    f.Watch("stand", &Animal::stand);
    f.Watch("fall", &Animal::fall);
    f.Watch("isInAir", &Animal::isInAir);
    f.Watch("swim", &Animal::swim);
    f.Watch("fly", &Animal::fly);
    f.Watch("vertical", &Animal::vertical);
    f.Watch("slope", &Animal::slope);
    f.Action("SetJump", &Animal::SetJump);
    f.Action("SetSecondaryAttack", &Animal::SetSecondaryAttack);
    f.Action("SetFly", &Animal::SetFly);
    f.Action("InAir", &Animal::InAir);
    f.Action("StillConstraints", &Animal::StillConstraints);
}

void Animal::DescribeSettings(Fields<Animal>& f) {
    f.Field("animalTypeID", &Animal::animalTypeID);
    // Below 1 the raising loop never runs, and SetJump would only lower its flag.
    f.Field("ToogleAmount", &Animal::ToogleAmount);
    f.Field("StartSpeed", &Animal::StartSpeed);
    f.Field("walkSpeed", &Animal::walkSpeed);
    f.Field("trotSpeed", &Animal::trotSpeed);
    f.Field("runSpeed", &Animal::runSpeed);
    f.Field("movementS1", &Animal::movementS1);
    f.Field("movementS2", &Animal::movementS2);
    f.Field("movementS3", &Animal::movementS3);
    f.Field("animatorSpeed", &Animal::animatorSpeed);
    f.Field("TurnMultiplier", &Animal::TurnMultiplier);
    f.Field("SmoothVertical", &Animal::SmoothVertical);
    f.Field("useShift", &Animal::useShift);
    f.Field("GotoSleep", &Animal::GotoSleep);

    f.Field("GroundLayer", &Animal::GroundLayer);
    f.Field("height", &Animal::height);
    // Serves both as the steepest walkable angle and as the divisor in Slope, so it must not be
    // zero.
    f.Field("maxAngleSlope", &Animal::maxAngleSlope);
    f.Field("SlowSlopes", &Animal::SlowSlopes);
    f.Field("SnapToGround", &Animal::SnapToGround);
    f.Field("AlingToGround", &Animal::AlingToGround);
    f.Field("FallRayDistance", &Animal::FallRayDistance);
    f.Field("BackFallRayDistance", &Animal::BackFallRayDistance);
    f.Field("FallRayMultiplier", &Animal::FallRayMultiplier);
    // The intervals count frames: 1 or less casts on every frame, 3 on every third. In between,
    // the last hits stay in use.
    f.Field("PivotsRayInterval", &Animal::PivotsRayInterval);
    f.Field("FallRayInterval", &Animal::FallRayInterval);

    f.Field("JumpHeightMultiplier", &Animal::JumpHeightMultiplier);
    f.Field("AirForwardMultiplier", &Animal::AirForwardMultiplier);
    f.Field("JumpPress", &Animal::JumpPress);
    f.Field("airRotation", &Animal::airRotation);
    f.Field("AirControl", &Animal::AirControl);
    f.Field("airMaxSpeed", &Animal::airMaxSpeed);
    f.Field("airSmoothness", &Animal::airSmoothness);

    f.Field("canSwim", &Animal::canSwim);
    f.Field("CanGoUnderWater", &Animal::CanGoUnderWater);
    f.Field("swimSpeed", &Animal::swimSpeed);
    f.Field("underWaterSpeed", &Animal::underWaterSpeed);
    // Added to the water level when floating, so 0.2 makes the body rest 0.2 higher.
    f.Field("waterLine", &Animal::waterLine);
    f.Field("WaterRayInterval", &Animal::WaterRayInterval);

    f.Field("canFly", &Animal::canFly);
    f.Field("StartFlying", &Animal::StartFlying);
    f.Field("flySpeed", &Animal::flySpeed);
    // Lets Falling end a flight once it finds walkable ground within reach.
    f.Field("land", &Animal::land);
    f.Field("LockUp", &Animal::LockUp);
    f.Field("IgnoreYDir", &Animal::IgnoreYDir);
    f.Field("upDownSmoothness", &Animal::upDownSmoothness);
}

}  // namespace game
