#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

class VehicleChanger;

/// On a trigger of the creature: knows the city vehicle that is in reach, and the one that is boarded.
class DVehicleChecker : public UpdateFromEx {
public:
    static void Describe(Fields<DVehicleChecker>& f);

    bool CanRide() const;
    bool IsRiding() const { return lastVehicleChanger || stranded; }
    bool HasBoarded(const VehicleChanger& vehicle) const;
    void Ride(VehicleChanger& vehicle);
    // These say whether they acted.
    bool RideCheck();
    bool GetOffCheck();
    bool GetButtonDown_Mount() { return RideCheck() || GetOffCheck(); }
    /// The boarded city vehicle is going while `ridable` stands in for it, which the creature then gets off
    /// by itself. `yaw` is the city vehicle's, as at boarding.
    void Strand(const VehicleChanger& vehicle, Object& ridable, float yaw);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Object> currentRideTriggerObj;
    Ref<VehicleChanger> lastVehicleChanger;
    Ref<Object> stranded;
    float strandedYaw = 0;
};

}  // namespace game
