#pragma once

#include "game/city/vehicles/vehicle_types.h"

namespace engine {
class MeshRenderer;
class Puppet;
}  // namespace engine

namespace game {

/// A vehicle in the street that can be boarded. It is never driven itself: it hides while a ridable
/// vehicle of its kind stands in, and comes back as a loose body wherever that is left.
class VehicleChanger : public Behaviour {
public:
    static void Describe(Fields<VehicleChanger>& f);

    /// The creature must already be in the state `Ride`.
    void Ride();
    /// Boarding without the red motorbike's cut-scene.
    void RideOnly();
    void GetOff();
    /// Takes it off its path for good, and leaves it to the simulation.
    void ActivateRigidbody(bool isGetOff);
    /// Seats the rider's body on `rideParent`, or takes it off.
    static void SetDeer(bool active, Object& rideParent);
    /// Getting off a ridable vehicle whose city vehicle is gone: the creature stands up facing `yaw`, the
    /// way it faced when it boarded, and the ridable vehicle goes, with nothing to take its place.
    static void GetOffStranded(Object& ridable, float yaw);

private:
    void Start() override;
    /// An enemy that is a vehicle may be destroyed by its death on boarding: the ride goes on without it.
    void OnDestroy() override;

    /// Says whether a cut-scene has taken over.
    bool AkiraCheck();
    Object& SpawnRidable() const;
    void CargoTruckCheck() const;
    static void DeerUpPosition(Object& ridable, float yaw);
    void KeepDents() const;

    CityVehicleType cityVehicleType = CityVehicleType::Other;
    bool isFlyingCar = false;
    int meshIndex = 0;
    Ref<MeshRenderer> body;  // its painted look, which takes the dents of the ridden one when that is left
    Ref<Object> newObj;      // the ridable vehicle, while this is boarded
    Ref<Object> spawnPosition;
    Ref<Puppet> puppet;
    Ref<Object> spawnPosition2;  // for when the puppet is switched off
    bool isRidedOnce = false;
};

}  // namespace game
