/*
 * Holds a driver's input for a vehicle and applies boost and loop zones to its body.
 * EnableControls enters the controller in the shared InputManager under a player's id, and
 * Update_Handle passes it the stick until DisableControls takes it out.
 */
#include "game/city/vehicles/driving/base_controller.h"

#include "engine/content/describe.h"
#include "engine/physics/physics.h"

namespace game {
namespace {

constexpr int kNoPlayer = -1;

bool IsBoost(const Object& zone) {
    return zone.HasTag("SpeedBoost") || zone.HasTag("JumpBoost");
}

}  // namespace

REGISTER_TYPE(BaseController);
REGISTER_TYPE(InputManager);

void BaseController::Describe(Fields<BaseController>& f) {
    f.Field("BoostForce", &BaseController::BoostForce);
    f.Field("RigidBodyDragInLoop", &BaseController::RigidBodyDragInLoop);
    f.Field("SteeringSpeed", &BaseController::SteeringSpeed);
    f.Field("AutoForward", &BaseController::AutoForward);
    f.Watch("CurrentSteeringAmount", [](BaseController& self) { return self.CurrentSteeringAmount; });
    f.Watch("CurrentGasPedalAmount", &BaseController::CurrentGasPedalAmount);
    f.Watch("IsGrounded", &BaseController::IsGrounded);
    f.Watch("Speed", &BaseController::Speed);
}

void BaseController::Awake() {
    body = GetComponent<Rigidbody>();
    // Kept so that OnTriggerExit can restore it when a loop zone is left.
    startDrag = body->Drag();
}

void BaseController::EnableControls(int controllerId) {
    SetPlaying(true);
    // A vehicle enabled under an id already in use replaces the earlier one, which then gets no
    // more stick input.
    if (controllerId != kNoPlayer) InputManager::Instance()->players[controllerId] = this;
}

void BaseController::DisableControls(int controllerId) {
    SetPlaying(false);
    if (controllerId != kNoPlayer) InputManager::Instance()->players.erase(controllerId);
}

void BaseController::SetPlaying(bool playing) {
    IsPlaying = playing;
    // Cleared on both enabling and disabling, so that old input does not carry over.
    CurrentSteeringAmount = gasPedal = 0;
}

float BaseController::CurrentGasPedalAmount() const {
    // With AutoForward the stored pedal is ignored: full gas while playing, none otherwise.
    if (!AutoForward) return gasPedal;
    return IsPlaying ? 1 : 0;
}

float BaseController::Speed() const {
    return Length(body->Velocity());
}

void BaseController::OnTriggerStay(Collider& other) {
    const Object& zone = other.Owner();
    if (zone.HasTag("LoopZone")) body->SetDrag(RigidBodyDragInLoop);
    if (!IsBoost(zone)) return;
    // The impulse is repeated at each call, so the push adds up with time spent in the zone. A
    // zone with both tags pushes up.
    body->AddRelativeForce((zone.HasTag("JumpBoost") ? kUp : kForward) * BoostForce, ForceMode::Impulse);
    IsOnSpeedBoost = true;
}

void BaseController::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("LoopZone")) body->SetDrag(startDrag);
    // If another boost zone is still touched, its next OnTriggerStay sets the flag again.
    if (IsBoost(other.Owner())) IsOnSpeedBoost = false;
}

void InputManager::Update_Handle(Vec2 leftStick) const {
    for (const auto& [id, player] : players) {
        // An empty entry is passed over, not removed.
        if (!player) continue;
        player->HorizontalPosition(leftStick.x);
        player->VerticalPosition(leftStick.y);
    }
}

}  // namespace game
