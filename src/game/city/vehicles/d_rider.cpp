/*
 * Stands between the player's buttons and two separate riding systems, the vehicle checker and the
 * animal rider. Button methods look up the ridden animal or dragon at each call and do nothing
 * without one, so no mount is remembered here. UpdateMe polls both systems and shows the prompts
 * for getting on and off.
 */
#include "game/city/vehicles/d_rider.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/city/vehicles/d_vehicle_checker.h"
#include "game/city/vehicles/driving/base_controller.h"
#include "game/creature/animal/animal.h"
#include "game/creature/riding/mountable.h"
#include "game/creature/riding/rider_3rd_person.h"
#include "game/creature/touch/touch_button_manager.h"
#include "game/shell/menus/ui_manager.h"

namespace game {

REGISTER_TYPE(DRider);

void DRider::Describe(Fields<DRider>& f) {
    f.Required("DVehicleCheckerScript", &DRider::DVehicleCheckerScript);
    f.Required("Rider3rdPersonScript", &DRider::Rider3rdPersonScript);
    f.Required("deerCollisionBox", &DRider::deerCollisionBox);
    f.Watch("CanDismount", &DRider::CanDismount);
}

bool DRider::GetButtonDown_Mount() {
    // The attack has to end before getting off, because RiddenDragon no longer finds the dragon
    // afterwards.
    GetButtonUp_Attack();
    Input::Vibrate(0, 0);
    // The vehicle checker is asked only if the animal rider did nothing, so one press never acts
    // on both.
    return Rider3rdPersonScript->GetButtonDown_Mount() || DVehicleCheckerScript->GetButtonDown_Mount();
}

bool DRider::CanDismount() const {
    return DVehicleCheckerScript->IsRiding() || Rider3rdPersonScript->CanDismount();
}

void DRider::Dismount() {
    if (CanDismount()) {
        // The same button also gets on, so it is pressed only when there is something to get off.
        GetButtonDown_Mount();
    } else if (Rider3rdPersonScript->mounted) {
        Rider3rdPersonScript->DismountAnimal();
    }
}

Ref<Animal> DRider::RiddenAnimal() const {
    // Stays empty while the rider is mounted but cannot dismount yet, so the buttons have no
    // effect until then.
    return Rider3rdPersonScript->CanDismount() ? Rider3rdPersonScript->Montura()->_animal : nullptr;
}

Ref<Animal> DRider::RiddenDragon() const {
    return Rider3rdPersonScript->IsRidingDragon ? RiddenAnimal() : nullptr;
}

void DRider::GetButtonDown_Jump() const {
    if (const auto animal = RiddenAnimal()) animal->SetJump();
    // A dragon gets the jump as well, and then keeps rising until the button is released.
    if (const auto dragon = RiddenDragon()) dragon->up = true;
}

void DRider::GetButtonUp_Jump() const {
    if (const auto dragon = RiddenDragon()) dragon->up = false;
}

void DRider::GetButtonDown_Attack() const {
    if (const auto animal = RiddenAnimal()) animal->Anim().SetTrigger("Attack");
    if (const auto dragon = RiddenDragon()) dragon->SetAttack2(true);
}

void DRider::GetButtonUp_Attack() const {
    if (const auto dragon = RiddenDragon()) dragon->SetAttack2(false);
}

void DRider::GetButtonDown_Human() const {
    if (const auto dragon = RiddenDragon()) dragon->down = true;
}

void DRider::GetButtonUp_Human() const {
    if (const auto dragon = RiddenDragon()) dragon->down = false;
}

void DRider::GetButtonDown_Neck() const {
    if (const auto dragon = RiddenDragon()) dragon->ToggleFly(true);
}

void DRider::TimeScaleChange(bool isZero) const {
    const auto animal = RiddenAnimal();
    if (!animal) return;
    animal->SetEnabled(!isZero);
    // Buttons that are let go of in a pause are never heard of.
    animal->up = animal->down = false;
}

void DRider::Update_Rider(float x, float y) const {
    const auto input = InputManager::Instance();
    if (!input || !DVehicleCheckerScript->IsRiding()) return;
    // Pulling back halves both axes: a stick at (0.6, 0.8) gives (0.2, 0.2), and one at (0.6,
    // -0.8) gives (0.1, -0.1).
    input->Update_Handle(y < 0 ? Vec2(x / 6, y * 0.125f) : Vec2(x / 3, y * 0.25f));
}

void DRider::EnableDeerCollisionBox(bool enabled) const {
    deerCollisionBox->SetEnabled(enabled);
}

void DRider::UpdateMe() {
    const bool canRide = DVehicleCheckerScript->CanRide() || Rider3rdPersonScript->CanMount();
    const bool canGetOff = CanDismount();
    if (const auto touch = TouchButtonManager::Instance())
        touch->ButtonSetActive_Action(canRide || canGetOff, TouchAction::Ride);

    const auto ui = UIManager::Instance();
    // Leaves before the remembered states change, so a prompt that is due is still shown once the
    // UI exists.
    if (!ui) return;
    // The touch button is set on each update, but these only when the answer changes.
    if (std::exchange(offersRide, canRide) != canRide) ui->RideButton->SetActive(canRide);
    if (std::exchange(offersGetOff, canGetOff) != canGetOff) ui->GetOffButton->SetActive(canGetOff);
}

}  // namespace game
