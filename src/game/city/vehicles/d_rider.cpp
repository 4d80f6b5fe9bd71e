#include "game/city/vehicles/d_rider.h"

#include "engine/content/describe.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/city/vehicles/d_vehicle_checker.h"
#include "game/city/vehicles/driving/base_controller.h"
#include "game/creature/touch/touch_button_manager.h"
#include "game/shell/menus/ui_manager.h"

namespace game {

REGISTER_TYPE(DRider);

void DRider::Describe(Fields<DRider>& f) {
    f.Required("DVehicleCheckerScript", &DRider::DVehicleCheckerScript);
    f.Required("deerCollisionBox", &DRider::deerCollisionBox);
    f.Watch("CanDismount", &DRider::CanDismount);
}

bool DRider::GetButtonDown_Mount() {
    Input::Vibrate(0, 0);
    return DVehicleCheckerScript->GetButtonDown_Mount();
}

bool DRider::CanDismount() const {
    return DVehicleCheckerScript->IsRiding();
}

void DRider::Update_Rider(float x, float y) const {
    const auto input = InputManager::Instance();
    if (!input || !DVehicleCheckerScript->IsRiding()) return;
    input->Update_Handle(y < 0 ? Vec2(x / 6, y * 0.125f) : Vec2(x / 3, y * 0.25f));
}

void DRider::EnableDeerCollisionBox(bool enabled) const {
    deerCollisionBox->SetEnabled(enabled);
}

void DRider::UpdateMe() {
    const bool canRide = DVehicleCheckerScript->CanRide();
    const bool canGetOff = CanDismount();
    if (const auto touch = TouchButtonManager::Instance())
        touch->ButtonSetActive_Action(canRide || canGetOff, TouchAction::Ride);

    const auto ui = UIManager::Instance();
    if (!ui) return;
    if (std::exchange(offersRide, canRide) != canRide) ui->RideButton->SetActive(canRide);
    if (std::exchange(offersGetOff, canGetOff) != canGetOff) ui->GetOffButton->SetActive(canGetOff);
}

}  // namespace game
