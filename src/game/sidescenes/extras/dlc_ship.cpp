/*
 * Moves the sushi ship between its berth and the chassis it rides on, and runs its conveyor. Setup
 * starts a tween to the berth, RideOn cancels that tween and hangs the ship on the chassis, and
 * RideOff sets it free again. Colliders and the nav mesh obstacle are off during the ride and on
 * again after it.
 */
#include "game/sidescenes/extras/dlc_ship.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "game/city/zones/switch.h"

namespace game {

/// Marks the ship's berth.
class DLCShipPosition : public Behaviour {};

REGISTER_TYPE(DLCShipPosition);
REGISTER_TYPE(DLCShip);

void DLCShip::Describe(Fields<DLCShip>& f) {
    f.Required("sushiRail", &DLCShip::sushiRail);
    f.Required("sushi", &DLCShip::sushi);
    f.Field("normalSpeed", &DLCShip::normalSpeed);
    f.Field("fastSpeed", &DLCShip::fastSpeed);
    f.Required("shipSwitch", &DLCShip::shipSwitch);
    f.Field("move", &DLCShip::move);
    f.Field("duration", &DLCShip::duration);
    f.Field("colliders", &DLCShip::colliders);
    f.Required("vehicleChangerTransform", &DLCShip::vehicleChangerTransform);
    f.Required("navMeshObstacle", &DLCShip::navMeshObstacle);
}

void DLCShip::Setup() {
    // The berth is read from the current position, so this must run before anything moves the
    // ship. With no rotation and a `move` of 10, the ship starts 10 metres behind the berth along
    // its own forward axis and sails in nose first.
    const Vec3 berth = Owner().LocalPosition();
    Owner().SetLocalPosition(berth - Owner().LocalRotation() * kForward * move);
    intro = Tween::LocalMove(Owner(), berth, duration);
}

void DLCShip::UpdateMe() {
    // Acts only when the switch changes, so the animator speeds are left alone until the first
    // press.
    if (shipSwitch->IsPressed() == lastPressed) return;
    lastPressed = !lastPressed;
    sushiRail->speed = sushi->speed = lastPressed ? fastSpeed : normalSpeed;
}

void DLCShip::RideOn(Object& chassis) {
    SetSolid(false);
    // A tween still running would go on writing the berth as local position, which would now be
    // measured from the chassis.
    intro.Kill();
    Owner().SetParent(chassis);
    Owner().SetLocalPose(kZero, kNoRotation);
}

void DLCShip::RideOff() {
    Owner().SetParent(nullptr);
    // Keeps the heading and drops any pitch or roll from the ride, so the ship stands level.
    Owner().SetLocalEulerAngles({0, Owner().LocalEulerAngles().y, 0});
    SetSolid(true);
    vehicleChangerTransform->SetLocalPose(kZero, kNoRotation);
}

void DLCShip::SetSolid(bool solid) const {
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(solid);
    navMeshObstacle->SetEnabled(solid);
}

}  // namespace game
