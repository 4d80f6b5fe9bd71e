/*
 * Switches a vehicle or mount between its idle and ridden states and brings the camera, hit boxes,
 * buttons and achievements along. RideOn and RideOff are the two entries, and both begin with
 * SetRiding, which UpdateMe relies on to know whether to act. While a dragon is ridden, UpdateMe
 * also follows its flight and shows the matching buttons. Most of the managers are optional and
 * are skipped when absent, but RideOn needs the BrambokManager.
 */
#include "game/city/vehicles/d_vehicle.h"

#include "engine/content/describe.h"
#include "game/city/mounts/zebra_skin.h"
#include "game/city/vehicles/vehicle_manager.h"
#include "game/combat/damage/enemy_hit_box.h"
#include "game/creature/animal/animal.h"
#include "game/creature/animal/look_at.h"
#include "game/creature/attack/d_hit_collider.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/camera/cam_target_controller.h"
#include "game/creature/health/d_hitbox.h"
#include "game/creature/neck/head_controller.h"
#include "game/creature/riding/mountable.h"
#include "game/creature/touch/touch_button_manager.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/menus/ui_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/save/save_keys.h"
#include "game/sidescenes/extras/dlc_parent.h"
#include "game/sidescenes/extras/dlc_ship.h"

namespace game {

REGISTER_TYPE(DVehicle);

void DVehicle::Describe(Fields<DVehicle>& f) {
    f.Field("vehicleType", &DVehicle::vehicleType);
    f.Field("dHitColliderSpecial", &DVehicle::dHitColliderSpecial);
    f.Field("dHitBoxTransform", &DVehicle::dHitBoxTransform);
    f.Field("enemyHitBox", &DVehicle::enemyHitBox);
    f.Watch("isRiding", &DVehicle::isRiding);
}

void DVehicle::Awake() {
    SetUpdateOrder(ApplicationUpdateOrder::DVehicle);
    // The special hit collider stays off until the first ride.
    SetAttacking(false);
}

void DVehicle::Start() {
    // Found only for a zebra, as mountable is only for a dragon, so later code tests these
    // references instead of the type.
    if (vehicleType == VehicleType::Zebra) zebraSkin = GetComponentInChildren<ZebraSkin>();
    if (vehicleType != VehicleType::Dragon) return;
    mountable = GetComponent<Mountable>();
    const auto creature = BrambokManager::Instance();
    if (const auto look = GetComponent<LookAt>(); look && creature) {
        // Until it is ridden, the dragon watches the creature's hit box.
        look->active = true;
        look->Target = creature->HitBox();
    }
    // The dragon is present only in a save where ReachedSpace is set; without the entry it is
    // hidden.
    Owner().SetActive(SaveDataManager::Instance()->Load(SaveKeyUtility::ReachedSpace, false));
}

void DVehicle::UpdateMe() {
    if (!isRiding) return;
    if (zebraSkin) zebraSkin->SpeedChange_Run();
    // The buttons are touched only when the animal's flight differs from the remembered state, so
    // once for each take-off or landing.
    if (!mountable || mountable->_animal->Fly() == isFlying) return;
    isFlying = !isFlying;
    if (const auto touch = TouchButtonManager::Instance()) touch->Fly(isFlying);
    if (const auto ui = UIManager::Instance()) ui->UpDownButton->SetActive(isFlying);
}

void DVehicle::SetRidingDragon(bool riding) {
    // Starting from false lets UpdateMe notice a dragon that is already in the air: its flight
    // differs from this, and the buttons appear on the next update.
    isFlying = false;
    if (const auto look = GetComponent<LookAt>()) {
        const HeadController& head = *BrambokManager::Instance()->HeadControllerScript;
        look->active = riding;
        // A rider's dragon looks where the head's long target is; after the ride it looks at the
        // head itself.
        look->Target = riding ? head.target_long : Ref<Object>(head.Owner());
    }
    if (const auto touch = TouchButtonManager::Instance()) {
        touch->Fly(false);
        touch->ButtonSetActive_Dragon(riding);
    }
    if (const auto ui = UIManager::Instance()) ui->DragonFlyButton->SetActive(riding);
}

void DVehicle::SetAttacking(bool attacking) const {
    if (dHitColliderSpecial) dHitColliderSpecial->IsActive = attacking;
}

// The two hit areas are opposites: a ridden vehicle deals damage through its special collider and
// its enemy hit box is switched off, and getting off reverses both.
void DVehicle::SetRiding(bool riding) {
    isRiding = riding;
    SetAttacking(riding);
    if (enemyHitBox) enemyHitBox->Owner().SetActive(!riding);
}

void DVehicle::RideOn() {
    SetRiding(true);
    const BrambokManager& creature = *BrambokManager::Instance();
    if (const auto vehicles = VehicleManager::Instance())
        creature.CamTargetCTRL->ChangeCamZ(vehicles->VehicleCamZ(vehicleType));
    // Hits on the creature are taken at the vehicle's own point, if it has one.
    if (dHitBoxTransform) creature.DHitboxScript->SetHitBoxPoint(*dHitBoxTransform);

    if (vehicleType == VehicleType::Dragon) SetRidingDragon(true);
    if (vehicleType == VehicleType::Cow) SteamAchievements::Unlock(ACHVType::God_Disguised_as_a_Cow);
    if (vehicleType == VehicleType::Robo) {
        ShowRoboControls(true);
        SteamAchievements::Unlock(ACHVType::Kept_You_Waiting);
    }
    if (const auto extras = DLCParent::Instance(); extras && vehicleType == VehicleType::Ship)
        extras->Ship->RideOn(Owner());
}

void DVehicle::RideOff() {
    // Comes first, so that UpdateMe cannot set the zebra's running speed again after it is put
    // back to normal below.
    SetRiding(false);
    if (const auto touch = TouchButtonManager::Instance()) {
        touch->ButtonSetActive_Vehicle(false);
        touch->ButtonSetActive_Car_Fly(false);
    }
    // Hidden here because UpdateMe does nothing once the ride is over, even if the dragon was
    // still flying.
    if (const auto ui = UIManager::Instance()) ui->UpDownButton->SetActive(false);

    if (vehicleType == VehicleType::Dragon) SetRidingDragon(false);
    if (zebraSkin) zebraSkin->SpeedChange_Normal();
    if (vehicleType == VehicleType::Robo) ShowRoboControls(false);
    if (const auto extras = DLCParent::Instance(); extras && vehicleType == VehicleType::Ship)
        extras->Ship->RideOff();
}

// Used for both getting on and getting off, so that the touch controls and the HUD change
// together.
void DVehicle::ShowRoboControls(bool shown) {
    if (const auto touch = TouchButtonManager::Instance()) touch->ButtonDashChengeRobo(shown);
    if (const auto ui = UIManager::Instance()) {
        ui->TargetRobo->SetActive(shown);
        ui->RoboButton->SetActive(shown);
    }
}

}  // namespace game
