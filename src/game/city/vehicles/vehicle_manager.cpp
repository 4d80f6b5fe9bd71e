/*
 * Looks up the extra camera distance for a kind of ridden vehicle in a table described as scene
 * data, and falls back to 1 metre, with a log line, for a kind the table lacks.
 */
#include "game/city/vehicles/vehicle_manager.h"

#include "engine/content/describe.h"

namespace game {

REGISTER_TYPE(VehicleManager);

void VehicleManager::Describe(Fields<VehicleManager>& f) {
    f.Field("CityVehicleList", &VehicleManager::CityVehicleList);
    f.Field("WheelRayMask", &VehicleManager::WheelRayMask);
    f.Field("VehicleCamZs", &VehicleManager::VehicleCamZs);
}

float VehicleManager::VehicleCamZ(VehicleType vehicleType) const {
    if (const auto found = VehicleCamZs.find(vehicleType); found != VehicleCamZs.end()) return found->second;
    Log("CamZなかった");
    return 1;
}

}  // namespace game
