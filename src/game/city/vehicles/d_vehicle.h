#pragma once

#include "game/city/vehicles/vehicle_types.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

class DHitColliderSpecial;
class EnemyHitBox;
class Mountable;
class ZebraSkin;

/// On every ridable vehicle and every mount: what changes while the creature is on it.
class DVehicle : public UpdateFromEx {
public:
    static void Describe(Fields<DVehicle>& f);

    void RideOn();
    void RideOff();
    /// Switches the trigger that hurts what it runs into.
    void SetAttacking(bool attacking) const;

    bool isRiding = false;
    VehicleType vehicleType = VehicleType::Other;

private:
    void Awake() override;
    void Start() override;
    void UpdateMe() override;

    void SetRiding(bool riding);
    void SetRidingDragon(bool riding);
    static void ShowRoboControls(bool shown);

    Ref<DHitColliderSpecial> dHitColliderSpecial;
    Ref<Object> dHitBoxTransform;  // where the creature is hit while it rides
    Ref<EnemyHitBox> enemyHitBox;
    Ref<ZebraSkin> zebraSkin;
    Ref<Mountable> mountable;  // a dragon's
    bool isFlying = false;
};

}  // namespace game
