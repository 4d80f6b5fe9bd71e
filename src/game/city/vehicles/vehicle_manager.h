#pragma once

#include <map>

#include "game/city/vehicles/vehicle_types.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// What the vehicles of a scene share.
class VehicleManager : public SerializedSceneSingleton<VehicleManager> {
public:
    static void Describe(Fields<VehicleManager>& f);

    /// Metres on top of the camera's own distance.
    float VehicleCamZ(VehicleType vehicleType) const;

    /// The ridable vehicles. Each has a `DVehicle` and a `DVehicleController`.
    std::map<CityVehicleType, Prefab> CityVehicleList;
    LayerMask WheelRayMask;

private:
    std::map<VehicleType, float> VehicleCamZs;
};

}  // namespace game
