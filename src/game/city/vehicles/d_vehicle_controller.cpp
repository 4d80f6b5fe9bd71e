/*
 * Prepares a spawned vehicle for its ride and runs it while the creature is on it. Awake gathers
 * components and destroys the vehicle outside the Ride state, Start sets up touch buttons and, in
 * the Future era, flight, and UpdateMe turns the player's movement into rumble, attack and jump.
 * MeshChange picks the visible mesh and hands it to the deformer, so that dents go to the one on
 * show.
 */
#include "game/city/vehicles/d_vehicle_controller.h"

#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "game/city/eras/era_manager.h"
#include "game/city/vehicles/d_vehicle.h"
#include "game/city/vehicles/d_vehicle_fly.h"
#include "game/city/vehicles/denting/mesh_deformer.h"
#include "game/city/vehicles/driving/solid_controller.h"
#include "game/city/vehicles/vehicle_parts.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/d_input_manager.h"
#include "game/creature/neck/gravity_controller.h"
#include "game/creature/touch/touch_button_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/menus/ui_manager.h"
#include "game/shell/scenes/time_scale_manager.h"

namespace game {

REGISTER_TYPE(DVehicleController);

void DVehicleController::Describe(Fields<DVehicleController>& f) {
    f.Field("meshTransform", &DVehicleController::meshTransform);
    f.Field("ridePosition", &DVehicleController::ridePosition);
    f.Field("GetOffPosition", &DVehicleController::GetOffPosition);
}

void DVehicleController::Awake() {
    solidController = GetComponent<SolidController>();
    dVehicle = GetComponent<DVehicle>();
    if (BrambokManager::StateEquals(DSTATE::Ride)) return;
    Log("State Rideじゃないので破壊 ");
    Destroy(Owner());
}

void DVehicleController::Start() {
    const auto touch = TouchButtonManager::Instance();
    // dVehicle is used untested here and in UpdateMe, so the object must carry a DVehicle too. A
    // SolidController may be missing and is tested before use.
    if (touch && dVehicle->vehicleType != VehicleType::Robo) touch->ButtonSetActive_Vehicle(true);
    const auto flight = GetComponent<DVehicleFly>();
    if (flight && EraManager::CurrentEra() == EraType::Future) TakeOff(*flight);
}

void DVehicleController::TakeOff(DVehicleFly& flight) const {
    if (const auto touch = TouchButtonManager::Instance()) touch->ButtonSetActive_Car_Fly(true);
    if (const auto ui = UIManager::Instance()) ui->UpDownButton->SetActive(true);
    flight.IsEnabled = true;
    flight.StartUp();
    // The ground and gravity controllers are switched off while the flight applies its own forces
    // to the body.
    if (solidController) solidController->SetEnabled(false);
    if (const auto tires = GetComponentInChildren<VehicleTire>()) tires->ChangeTire_SF(true);
    if (const auto gravity = GetComponent<GravityController>()) gravity->SetEnabled(false);
}

void DVehicleController::UpdateMe() {
    if (!dVehicle->isRiding) return;
    // An input of length 1 gives a rumble of 0.05. However weak it is, input above zero also turns
    // the attack on, and letting go turns it off.
    const float intensity = Length(BrambokManager::MoveInput()) / 20;
    DInputManager::Vibrate(intensity, 0);
    dVehicle->SetAttacking(intensity > 0);

    // While time stands still, a press of Jump is dropped, not kept for later.
    if (!solidController || TimeScaleManager::TimeScale() == 0) return;
    if (InputUtility::GetButtonDown("Jump") && solidController->Jump()) SoundManager::PlaySound(Sfx::Hop);
}

void DVehicleController::MeshChange(int index) const {
    if (!meshTransform) return;
    const Ref<Object> shown = meshTransform->Child(index);
    // Returning before the loop leaves the visible mesh as it was when the index is wrong.
    if (!shown) return LogError("{}: there is no mesh {}", Owner().Path(), index);
    // `shown` is known to be set here, but the analyser asks it again and then suspects a null child.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    for (Object* variant : meshTransform->Children()) variant->SetActive(variant == shown.Get());
    const auto deformer = GetComponent<DVehicleDeformer>();
    const auto mesh = shown->GetComponent<MeshRenderer>();
    if (deformer && mesh) deformer->MeshChange(mesh);
}

}  // namespace game
