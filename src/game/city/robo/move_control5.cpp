/*
 * Turns player input into a target pose for a legged stepper, once each fixed step. The feet give
 * the height and tilt, the left stick a point ahead of the stepper's centre, and the look input a
 * heading a little ahead of the body's own. These go into this object's transform, which is copied
 * to the stepper last, so the body follows by the stepper's motors and is not moved here. While it
 * has focus and isCamMove is set, the code also borrows the main camera and hands it back when
 * either ends or the component is disabled.
 */
#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "game/creature/camera/camera_rig_changer.h"
#include "game/creature/camera/d_free_look_camera.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/scheduling/update_from_ex.h"
#include "kits/legs/stepper.h"

namespace game {

/// Walks the Robo, whose front is its +X. Its own object is the pose that the stepper is told to reach.
class MoveControl5 : public UpdateFromEx {
public:
    static void Describe(Fields<MoveControl5>& f);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdateMe() override;

    bool HasFocus() const { return focusGrabber && focusGrabber->focus; }
    Vec3 UpByLegs() const;
    float TargetHeight() const;
    float ApplySpeed() const;
    void AdvanceJump();
    Vec3 ReadInput(float topSpeed);
    void MoveTo(Vec3 target, bool moving) const;
    float ReadLook();
    float YawInput();
    void HoldCamera(bool held);
    void PlaceCamera(Quat frame, float targetHeight);
    void TurnTo(Quat frame) const;

    Ref<Stepper> stepper;
    Ref<FocusGrabber> focusGrabber;
    Ref<Rigidbody> bodyRigid;

    float height = 2;                // of the body above the feet
    float speed = 2;                 // m/s
    float bodyRotReactionSpeed = 1;  // degrees a step
    float runSpeedMultiplier = 2, runJumpTime = 0.3f;
    float strafeSpeedMultiplyer = 0.8f, rearSpeedMultiplyer = 0.5f;
    bool inclineBodyToLegs = true;
    float inclineBodyToLegsRatio = 1;
    bool quantCenter = false;  // at rest, the target moves only by more than `quantSize`
    float quantSize = 0.5f;

    bool isCamMove = true;  // the look input steers, and this places the camera
    // Whether the camera is on loan to this object, so that each loan is matched by one return.
    bool holdsCamera = false;
    bool pointerSteers = false;  // the mouse has moved since it was ridden or a pad or finger was used
    InputKind lastUsed = InputKind::Keyboard;
    Vec3 camPosition{-6, 2, 0};
    float camApproachFactor = 0.04f;
    // In radians, so the limits are about 57 degrees either way.
    float camPitch = 0;  // -1 to 1
    bool debugFreezeRotation = false, debugRotateRight = false;
    // The smoothed point that the camera orbits, not the camera's own position. It starts at the
    // camera and eases towards the body.
    Vec3 oldCam;

    float jumpPrepareHeightMul = 0.8f, jumpTargetHeightMul = 2;
    float jumpPrepareTime = 1;        // seconds that a jump lasts
    // Starts well past jumpPrepareTime, which AdvanceJump takes to mean that no jump is under way.
    float jumpStrengthCurTime = 100;  // since it began
    Motor jumpMotor, previousVerticalMotor;
    bool jumpPreparing = false, jumpInProgress = false;
    Vec3 upByLegs = kUp;  // where the feet would have the body's top face
};

REGISTER_TYPE(MoveControl5);

void MoveControl5::Describe(Fields<MoveControl5>& f) {
    f.Required("stepper", &MoveControl5::stepper);
    f.Field("focusGrabber", &MoveControl5::focusGrabber);
    f.Field("height", &MoveControl5::height);
    f.Field("speed", &MoveControl5::speed);
    f.Field("bodyRotReactionSpeed", &MoveControl5::bodyRotReactionSpeed);
    f.Field("runSpeedMultiplier", &MoveControl5::runSpeedMultiplier);
    f.Field("runJumpTime", &MoveControl5::runJumpTime);
    f.Field("strafeSpeedMultiplyer", &MoveControl5::strafeSpeedMultiplyer);
    f.Field("rearSpeedMultiplyer", &MoveControl5::rearSpeedMultiplyer);
    f.Field("inclineBodyToLegs", &MoveControl5::inclineBodyToLegs);
    f.Field("inclineBodyToLegsRatio", &MoveControl5::inclineBodyToLegsRatio);
    f.Field("quantCenter", &MoveControl5::quantCenter);
    f.Field("quantSize", &MoveControl5::quantSize);
    f.Field("isCamMove", &MoveControl5::isCamMove);
    f.Field("camPosition", &MoveControl5::camPosition);
    f.Field("camApproachFactor", &MoveControl5::camApproachFactor);
    f.Field("debugFreezeRotation", &MoveControl5::debugFreezeRotation);
    f.Field("debugRotateRight", &MoveControl5::debugRotateRight);
    f.Field("jumpPrepareHeightMul", &MoveControl5::jumpPrepareHeightMul);
    f.Field("jumpTargetHeightMul", &MoveControl5::jumpTargetHeightMul);
    f.Field("jumpPrepareTime", &MoveControl5::jumpPrepareTime);
    f.Field("jumpMotor", &MoveControl5::jumpMotor);
    f.Watch("upByLegs", &MoveControl5::upByLegs);
}

void MoveControl5::Awake() {
    if (!focusGrabber) focusGrabber = GetComponent<FocusGrabber>();
    bodyRigid = stepper->GetComponent<Rigidbody>();
}

void MoveControl5::OnEnable() {
    UpdateFromEx::OnEnable();
    if (const auto camera = Camera::Main()) oldCam = camera->Owner().Position();
    pointerSteers = false;
    lastUsed = Input::LastUsed();
}

void MoveControl5::OnDisable() {
    HoldCamera(false);
}

void MoveControl5::HoldCamera(bool held) {
    // FixedUpdateMe calls this every step, so only a change may reach the camera changer.
    if (held == holdsCamera) return;
    holdsCamera = held;
    if (held) {
        CameraRigChanger::LendCamera();
    } else {
        CameraRigChanger::ReturnCamera();
    }
}

void MoveControl5::FixedUpdateMe() {
    if (!bodyRigid || !Camera::Main()) return;
    upByLegs = UpByLegs();
    // Runs before ReadInput, so it sees the jump button as it was read in the step before.
    const float targetHeight = TargetHeight();
    const float topSpeed = ApplySpeed();
    AdvanceJump();
    const Vec3 move = HasFocus() ? ReadInput(topSpeed) : kZero;
    MoveTo(Flat(stepper->Center() + move) + kUp * targetHeight, move != kZero);

    const bool ownsCamera = HasFocus() && isCamMove;
    HoldCamera(ownsCamera);
    const Vec3 front = Flat(bodyRigid->Owner().TransformDirection(kRight));
    // With the body's front along +X this cross product is +Z and the frame is the identity, so
    // the frame keeps +X as the front. It is built from the body's real heading, not from this
    // object's, so the target cannot run further and further ahead of a body that lags.
    const Quat frame = AngleAxis(ownsCamera ? ReadLook() : 0, kUp) * LookRotation(Cross(front, kUp));
    // ReadLook must have run by now, since the camera and TurnTo both use the pitch that it
    // updates.
    if (ownsCamera) PlaceCamera(frame, targetHeight);
    TurnTo(frame);
    stepper->targetPosition = Owner().Position();
    stepper->targetRotation = Owner().Rotation();
}

Vec3 MoveControl5::UpByLegs() const {
    Vec3 middle = kZero, sum = kZero;
    for (const Leg& leg : stepper->legs) middle += leg.bestTarget / static_cast<float>(stepper->legs.size());
    for (const Leg& leg : stepper->legs) {
        const Vec3 out = leg.bestTarget - middle;
        // The double cross product gives the direction square to the spoke from the middle to the
        // foot that is nearest to up. A foot out at (1, 1, 0) gives (-1, 1, 0) before normalizing,
        // so the body leans away from the higher foot.
        sum += Normalized(Cross(Cross(out, kUp), out));
    }
    return Normalized(sum);
}

float MoveControl5::TargetHeight() const {
    if (stepper->legs.empty()) return height;
    float feet = 0;
    // A docked foot counts where it stands, and one in the air where it is due to land.
    for (const Leg& leg : stepper->legs) feet += leg.docked ? leg.position.y : leg.bestTarget.y;
    // Preparing wins over a jump in progress. With the defaults the body crouches to 2 * 0.8 = 1.6
    // above the feet and then rises to 2 * 2 = 4.
    const float stretch = jumpPreparing ? jumpPrepareHeightMul : jumpInProgress ? jumpTargetHeightMul : 1;
    return feet / static_cast<float>(stepper->legs.size()) + height * stretch;
}

float MoveControl5::ApplySpeed() const {
    const bool running = InputUtility::GetButton("Human");
    stepper->runJumpTime = running ? runJumpTime : 0;
    return stepper->horizontalMotor.maxSpeed = running ? speed * runSpeedMultiplier : speed;
}

void MoveControl5::AdvanceJump() {
    // ReadInput sets the time to 0 on every step while the button is held, so it is above 0 here
    // only after the release. The jump motor then stays in place until jumpPrepareTime has passed.
    if (jumpStrengthCurTime < jumpPrepareTime) {
        if (jumpStrengthCurTime > 0) {
            stepper->verticalMotor = jumpMotor;
            jumpInProgress = true;
        }
        jumpStrengthCurTime += Time::FixedStep();
        if (jumpStrengthCurTime < jumpPrepareTime) return;
        stepper->verticalMotor = previousVerticalMotor;
        jumpInProgress = false;
    }
    // Reached only outside a jump, so the saved motor is never the jump motor, even if the button
    // is pressed again in mid-jump.
    previousVerticalMotor = stepper->verticalMotor;
}

Vec3 MoveControl5::ReadInput(float topSpeed) {
    jumpPreparing = InputUtility::GetButton("Jump");
    if (jumpPreparing) jumpStrengthCurTime = 0;
    // Normalizing makes a slight push of the stick count as a full one.
    const Vec2 stick = Normalized(InputUtility::LeftStick());
    const float lead = topSpeed / stepper->horizontalMotor.distanceToSpeed;
    const float sideways = topSpeed * strafeSpeedMultiplyer;
    // X is forwards, and right is -Z, hence the minus. At a top speed of 2 and a distanceToSpeed
    // of 1 the lead is 2: forwards gives 2, backwards is cut to -1 and sideways to 1.6 with the
    // default multipliers.
    return bodyRigid->Owner().Rotation() *
           Vec3(Clamp(stick.y * lead, -topSpeed * rearSpeedMultiplyer, topSpeed), 0,
                Clamp(-stick.x * lead, -sideways, sideways));
}

void MoveControl5::MoveTo(Vec3 target, bool moving) const {
    // Keeps small shifts of the centre from moving a resting target. With no foot docked the
    // target always follows.
    const bool stays = quantCenter && !moving && stepper->DockedLegs() > 0 &&
                       Distance(target, Owner().Position()) <= quantSize;
    if (!stays) Owner().SetPosition(target);
}

/// Pitches the camera, and gives the degrees to turn in this step.
float MoveControl5::ReadLook() {
    constexpr float kPitchGain = 0.02f, kStickPitchRate = 1.5f, kFastestTurn = 10;
    const float lookUp = DFreeLookCamera::LookInput().y;
    const float pitchBy = lookUp != 0 ? -kStickPitchRate * lookUp * Time::FixedStep()
                                      : -kPitchGain * Input::Axis("Mouse Y") / Time::Scale();
    camPitch = Clamp(camPitch + pitchBy, -1, 1);
    const float side = YawInput();
    // Smoothing softens small offsets: a side of 0.5 gives 5 degrees, but 0.25 only about 1.6.
    return Sign(side) * SmoothStep(0, 1, std::abs(side)) * kFastestTurn;
}

/// From -1 to 1. The look stick or a drag turns it on any device; so does the mouse pointer's offset from
/// the middle of the screen, but only once the mouse has moved since the Robo was boarded or a pad or a
/// finger was last used, so that a pointer left aside does not spin it.
float MoveControl5::YawInput() {
    // Acts on the change of device alone, so while a pad stays the last one used, a moved mouse
    // can still take over the steering below.
    if (Input::LastUsed() != lastUsed) {
        lastUsed = Input::LastUsed();
        if (lastUsed != InputKind::Keyboard) pointerSteers = false;
    }
    const Pointer& mouse = Input::Pointers().front();
    if (mouse.delta != Vec2{}) pointerSteers = true;

    float side = DFreeLookCamera::LookInput().x;
    if (side != 0) {
        side = Clamp(side, -1, 1);
    } else if (pointerSteers) {
        // A pointer three quarters of the way across gives (0.75 - 0.5) * 2 = 0.5.
        side = Clamp((mouse.position.x / static_cast<float>(Service<Screen>().size.x) - 0.5f) * 2, -1, 1);
    }
    if (debugRotateRight) side = 0.5f;
    if (debugFreezeRotation) side = 0;
    return side;
}

void MoveControl5::PlaceCamera(Quat frame, float targetHeight) {
    const float pitch = camPitch * kRadToDeg;
    // At 0.04 a step the gap to a still body halves in about 17 steps.
    oldCam = Lerp(oldCam, Flat(stepper->Center()) + kUp * targetHeight, camApproachFactor);
    // The orbit takes half the pitch and the view all of it, so the camera rises as it looks down.
    // The yaw of 90 turns its forward +Z onto the Robo's +X.
    Camera::Main()->Owner().SetPose(oldCam + frame * Euler(0, 0, -pitch / 2) * camPosition,
                                    frame * Euler(pitch, 90, 0));
}

void MoveControl5::TurnTo(Quat frame) const {
    // With no foot on the ground, the rotation last given to the stepper is held.
    if (stepper->DockedLegs() == 0) return Owner().SetRotation(stepper->targetRotation);
    // A ratio of 0 keeps the body upright and 1 follows the feet fully. Without the incline, the
    // body takes half the camera's pitch instead.
    const Quat wanted = inclineBodyToLegs
                            ? FromToRotation(kUp, Lerp(kUp, upByLegs, inclineBodyToLegsRatio)) * frame
                            : frame * Euler(0, 0, -camPitch / 2 * kRadToDeg);
    Owner().SetRotation(RotateTowards(Owner().Rotation(), wanted, bodyRotReactionSpeed));
}

}  // namespace game
