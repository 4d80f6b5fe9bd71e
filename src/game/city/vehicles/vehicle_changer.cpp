/*
 * Swaps a street vehicle for one that can be ridden, and back again. RideOnly spawns the ridable
 * vehicle as newObj, hides this object and seats the rider; GetOff takes the rider out, puts this
 * object where the ride ended and destroys newObj. A set newObj therefore marks a ride in
 * progress, and the other methods test it for that. If this object is destroyed during a ride,
 * OnDestroy hands the ridden vehicle to the vehicle checker.
 */
#include "game/city/vehicles/vehicle_changer.h"

#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/physics.h"
#include "engine/physics/room.h"
#include "game/city/cutscenes/city_timeline_manager.h"
#include "game/city/eras/era_manager.h"
#include "game/city/traffic/car_path.h"
#include "game/city/vehicles/d_rider.h"
#include "game/city/vehicles/d_vehicle.h"
#include "game/city/vehicles/d_vehicle_checker.h"
#include "game/city/vehicles/d_vehicle_controller.h"
#include "game/city/vehicles/denting/mesh_deformer.h"
#include "game/city/vehicles/driving/solid_controller.h"
#include "game/city/vehicles/vehicle_manager.h"
#include "game/city/vehicles/vehicle_parts.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawning/enemy_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/neck/head_controller.h"
#include "game/shell/menus/ui_manager.h"
#include "kits/puppet/puppet.h"
#include "kits/vibration/bone_vibration.h"

namespace game {
namespace {

constexpr float kWreckMass = 1000;  // kg
// Metres.
constexpr float kAboveSeat = 0.5f;
constexpr float kLeapOut = 2;
// How far from where it would appear inside something a vehicle is given room, and in what steps.
constexpr float kRoomReach = 4;
constexpr float kRoomStep = 0.25f;

// Keeps the heading and drops pitch and roll, so that what takes this rotation stands upright.
Quat YawOf(const Object& object) {
    return Euler(0, object.EulerAngles().y, 0);
}

void Level(Object& object) {
    object.SetLocalEulerAngles({0, object.LocalEulerAngles().y, 0});
}

// Needs a living BrambokManager, which OnDestroy cannot count on and so checks for itself.
Object& Rider() {
    return BrambokManager::Instance()->DRiderScript->Owner();
}

}  // namespace

REGISTER_TYPE(VehicleChanger);

void VehicleChanger::Describe(Fields<VehicleChanger>& f) {
    f.Field("cityVehicleType", &VehicleChanger::cityVehicleType);
    f.Field("isFlyingCar", &VehicleChanger::isFlyingCar);
    f.Field("meshIndex", &VehicleChanger::meshIndex);
    f.Field("body", &VehicleChanger::body);
    f.Field("spawnPosition", &VehicleChanger::spawnPosition);
    f.Field("puppet", &VehicleChanger::puppet);
    f.Field("spawnPosition2", &VehicleChanger::spawnPosition2);
    f.Field("isRidedOnce", &VehicleChanger::isRidedOnce);
    f.Watch("newObj", &VehicleChanger::newObj);
}

void VehicleChanger::Start() {
    // Only a flying car that follows a path in the future era hovers; others are left as they are.
    if (!isFlyingCar || EraManager::CurrentEra() != EraType::Future || !GetComponent<CarPath>()) return;
    Owner().AddComponent<BoneVibration>([](BoneVibration& hover) {
        hover.speed = 3;
        hover.range = 2;
    });
    if (const auto tires = GetComponentInChildren<VehicleTire>()) tires->ChangeTire_SF(false);
}

// When AkiraCheck starts a cut-scene, nothing is spawned here.
void VehicleChanger::Ride() {
    if (!AkiraCheck()) RideOnly();
}

// True only when it has started the cut-scene, which happens once for a vehicle. The jump button
// is shown on later rides as well, because that comes before the test of isRidedOnce.
bool VehicleChanger::AkiraCheck() {
    if (cityVehicleType != CityVehicleType::AKIRA) return false;
    if (const auto ui = UIManager::Instance()) ui->JumpButton->SetActive(true);
    const auto cutScenes = CityTimelineManager::Instance();
    if (isRidedOnce || !cutScenes) return false;
    isRidedOnce = true;
    cutScenes->CurrentVehicle = this;
    cutScenes->PlayTimeline(PlayableType::AKIRA);
    Owner().SetActive(false);
    return true;
}

void VehicleChanger::RideOnly() {
    // The creature may have died or got off while a cut-scene waited its turn.
    if (newObj || !BrambokManager::Instance()->DRiderScript->DVehicleCheckerScript->HasBoarded(*this)) return;
    // From here on a second call stops at the test above, so one ride spawns one vehicle.
    newObj = SpawnRidable();
    DVehicleController& controller = *newObj->GetComponent<DVehicleController>();
    controller.MeshChange(meshIndex);
    if (const auto driving = newObj->GetComponent<SolidController>()) driving->EnableControls(0);
    Owner().SetActive(false);
    newObj->GetComponent<DVehicle>()->RideOn();
    // After what it carries has come aboard.
    Physics::MakeRoom(*newObj, kRoomReach, kRoomStep);
    // Continuous collision detection keeps a fast vehicle from passing through thin walls between
    // two physics steps.
    if (const auto body = newObj->GetComponent<Rigidbody>()) body->SetContinuous(true);
    SetDeer(true, controller.RidePosition());
    CargoTruckCheck();
}

Object& VehicleChanger::SpawnRidable() const {
    // The second position is for a puppet that has been switched off. With neither position set,
    // the vehicle appears where this object stands, upright and with the same heading.
    const Ref<Object> point = puppet && !puppet->Enabled() && spawnPosition2 ? spawnPosition2 : spawnPosition;
    // If the street vehicle is an enemy too, it dies as it is taken over.
    if (const auto enemy = GetComponent<EnemyController>()) {
        Log("のりものDie");
        enemy->Die(false);
    }
    const auto parents = SpawnParentManager::Instance();
    return Instantiate(VehicleManager::Instance()->CityVehicleList.at(cityVehicleType),
                       (point ? *point : Owner()).Position(), point ? point->Rotation() : YawOf(Owner()),
                       parents ? parents->Vehicles : nullptr);
}

void VehicleChanger::CargoTruckCheck() const {
    if (cityVehicleType == CityVehicleType::Car_CargoTruck && EraManager::CurrentEra() == EraType::Future)
        newObj->GetComponent<Rigidbody>()->SetAngularDrag(1);
}

void VehicleChanger::SetDeer(bool active, Object& rideParent) {
    const Object& fourLegs = BrambokManager::Instance()->HeadControllerScript->Owner();
    // The parent is changed before the pose is set. Getting on, the rider hangs from the seat and
    // turns with it; getting off, it goes back beside the object that carries the HeadController
    // and keeps only the seat's heading.
    Rider().SetParent(active ? Ref<Object>(rideParent) : fourLegs.Parent());
    Rider().SetPose(rideParent.Position() + kUp * kAboveSeat,
                    active ? rideParent.Rotation() : YawOf(rideParent));
}

void VehicleChanger::OnDestroy() {
    // When the scene goes, the creature may have gone first.
    const auto creature = BrambokManager::Instance();
    // After a normal GetOff newObj is null already, so only an unfinished ride gets past this.
    if (!newObj || !creature || !creature->DRiderScript) return;
    if (const auto checker = creature->DRiderScript->DVehicleCheckerScript)
        checker->Strand(*this, *newObj, Owner().EulerAngles().y);
}

void VehicleChanger::GetOff() {
    if (const auto ui = UIManager::Instance()) ui->JumpButton->SetActive(false);
    // Nothing was spawned, so there is only the hidden street vehicle to show again.
    if (!newObj) return Owner().SetActive(true);
    // Levelled first, because the seat and the place to get off are read from it next.
    Level(*newObj);
    // Uses this object's heading before SetPose below changes it, so the creature faces the way
    // the street vehicle did when the ride began.
    DeerUpPosition(*newObj, Owner().EulerAngles().y);
    // Where no place to get off is set, the ridden vehicle's own pose is used.
    const Ref<Object> given = newObj->GetComponent<DVehicleController>()->GetOffPosition;
    const Object& place = given ? *given : *newObj;
    Owner().SetPose(place.Position(), place.Rotation());
    Owner().SetActive(true);
    Physics::MakeRoom(Owner(), kRoomReach, kRoomStep, {newObj.Get(), &BrambokManager::Instance()->Owner()});
    newObj->GetComponent<DVehicle>()->RideOff();
    if (const auto setter = GetComponent<VehiclePostionSetter>()) setter->PositionInit();
    if (cityVehicleType == CityVehicleType::AKIRA) Level(Owner());
    ActivateRigidbody(true);
    // Has to come before the Destroy below, as it reads the dented mesh from newObj.
    KeepDents();
    // Clears newObj in the same step, so that OnDestroy finds no ride and the vehicle can be
    // ridden again.
    Destroy(std::exchange(newObj, nullptr));
}

// The ridden vehicle's single mesh has its paint and trim in it, so it takes the place of the street's
// shared, tinted paint and of the trim below that.
void VehicleChanger::KeepDents() const {
    const auto deformer = newObj->GetComponent<DVehicleDeformer>();
    // An undented vehicle keeps the street's mesh, tint and trim.
    if (!body || !deformer || !deformer->IsDented()) return;
    deformer->MeshChange_GetOff(body);
    body->tint = Color{};
    for (Object* part : body->Owner().Children()) part->SetActive(false);
}

// Ends a ride without the street vehicle: it works from its two arguments alone, so there is no
// object to show again and no dents to keep.
void VehicleChanger::GetOffStranded(Object& ridable, float yaw) {
    if (const auto ui = UIManager::Instance()) ui->JumpButton->SetActive(false);
    Level(ridable);
    DeerUpPosition(ridable, yaw);
    // Called while the ridable vehicle still exists, and after the rider has been taken out of its
    // seat, so that the rider is not destroyed along with it.
    ridable.GetComponent<DVehicle>()->RideOff();
    Destroy(ridable);
}

void VehicleChanger::DeerUpPosition(Object& ridable, float yaw) {
    // Moves the rider first, since the head is placed from the rider's new position: 0.5 m above
    // the seat and then 2 m more, 2.5 m in all.
    SetDeer(false, ridable.GetComponent<DVehicleController>()->RidePosition());
    HeadController& head = *BrambokManager::Instance()->HeadControllerScript;
    head.Owner().SetPose(Rider().Position() + kUp * kLeapOut, Euler(0, yaw, 0));
    head.ModifyPuppetPelvisPosition();
}

void VehicleChanger::ActivateRigidbody(bool) {
    // A vehicle that has a body already is left alone, and one without a collider gets none, as it
    // would fall through the ground.
    if (GetComponent<Rigidbody>() || !GetComponent<Collider>()) return;
    Owner().AddComponent<Rigidbody>().SetMass(kWreckMass);
    // The path and the hovering would go on moving the object against its new rigid body.
    if (const auto path = GetComponent<CarPath>()) path->Stop();
    Destroy(GetComponent<BoneVibration>());
}

}  // namespace game
