#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

class DVehicle;
class DVehicleFly;
class SolidController;

/// On a vehicle that boarding spawns: its seat, its paint, its rumble and its jump.
class DVehicleController : public UpdateFromEx {
public:
    static void Describe(Fields<DVehicleController>& f);

    Object& RidePosition() const { return ridePosition ? *ridePosition : Owner(); }
    /// Shows that one child of `meshTransform`.
    void MeshChange(int index) const;

    /// Where the city vehicle comes back, when that is not the vehicle's own place.
    Ref<Object> GetOffPosition;

private:
    void Awake() override;
    void Start() override;
    void UpdateMe() override;

    void TakeOff(DVehicleFly& flight) const;

    Ref<Object> meshTransform;
    Ref<Object> ridePosition;
    Ref<SolidController> solidController;
    Ref<DVehicle> dVehicle;
};

}  // namespace game
