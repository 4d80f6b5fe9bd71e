/*
 * Follows the creature through boarding and leaving a city vehicle. The trigger callbacks keep the
 * object in reach, RideCheck finds the vehicle it belongs to and passes it to Ride, and
 * GetOffCheck ends the ride. A ride is held in lastVehicleChanger or, once Strand has moved it, in
 * stranded.
 */
#include "game/city/vehicles/d_vehicle_checker.h"

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/city/vehicles/vehicle_changer.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/neck/head_controller.h"
#include "game/creature/skins/d_mesh.h"

namespace game {

REGISTER_TYPE(DVehicleChecker);

void DVehicleChecker::Describe(Fields<DVehicleChecker>& f) {
    f.Watch("CanRide", &DVehicleChecker::CanRide);
    f.Watch("IsRiding", &DVehicleChecker::IsRiding);
    f.Watch("lastVehicleChanger", &DVehicleChecker::lastVehicleChanger);
    f.Watch("stranded", &DVehicleChecker::stranded);
}

bool DVehicleChecker::CanRide() const {
    return currentRideTriggerObj && currentRideTriggerObj->IsActive() && !IsRiding() &&
           BrambokManager::StateIsNormalOrHuman();
}

bool DVehicleChecker::HasBoarded(const VehicleChanger& vehicle) const {
    return lastVehicleChanger.Get() == &vehicle;
}

bool DVehicleChecker::RideCheck() {
    if (!CanRide()) return false;
    BrambokManager::Instance()->DMeshScript->SkinReset(true);
    const auto vehicle = currentRideTriggerObj->GetComponentInParent<VehicleChanger>();
    if (!vehicle) return false;
    Ride(*vehicle);
    return true;
}

void DVehicleChecker::Ride(VehicleChanger& vehicle) {
    currentRideTriggerObj = nullptr;
    lastVehicleChanger = vehicle;
    BrambokManager& creature = *BrambokManager::Instance();
    // The state has to be Ride before vehicle.Ride() runs: a DVehicleController that wakes in
    // another state destroys its own object.
    creature.CurrentSTATE.SetValueIfNotEqual(DSTATE::Ride);
    creature.DMeshScript->AllMeshObjectHide();
    vehicle.Ride();
}

bool DVehicleChecker::GetOffCheck() {
    if (!IsRiding()) return false;
    Log("GetOff 1");
    if (lastVehicleChanger) {
        lastVehicleChanger->GetOff();
    } else {
        // IsRiding held and there is no vehicle, so stranded is set and can be dereferenced. The
        // exchange empties it, which ends the ride.
        VehicleChanger::GetOffStranded(*std::exchange(stranded, nullptr), strandedYaw);
    }
    lastVehicleChanger = nullptr;
    BrambokManager::Instance()->HeadControllerScript->DisactivateRagDoll();
    return true;
}

void DVehicleChecker::Strand(const VehicleChanger& vehicle, Object& ridable, float yaw) {
    // A vehicle other than the boarded one leaves the current ride alone.
    if (!HasBoarded(vehicle)) return;
    lastVehicleChanger = nullptr;
    stranded = ridable;
    strandedYaw = yaw;
}

void DVehicleChecker::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("RideTrigger")) currentRideTriggerObj = other.Owner();
}

// A car that has driven by must not leave a parked one out of reach.
void DVehicleChecker::OnTriggerStay(Collider& other) {
    if (!currentRideTriggerObj) OnTriggerEnter(other);
}

void DVehicleChecker::OnTriggerExit(Collider& other) {
    // Triggers can overlap: after entering A and then B, leaving A must keep B in reach.
    if (currentRideTriggerObj.Get() == &other.Owner()) currentRideTriggerObj = nullptr;
}

}  // namespace game
