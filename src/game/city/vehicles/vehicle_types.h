#pragma once

#include "game/game.h"

namespace game {

/// The kind of thing that is ridden, which decides the camera's distance and what riding sets off.
NAMED_ENUM(VehicleType, Car, Dragon, Cow, Other, Raccoon, Zebra, Horse, Train, Robo, Ship);

/// The kind of thing that is boarded, which decides the ridable vehicle that takes its place.
NAMED_ENUM(CityVehicleType, Other, Bike_Bike, Bike_Scooter, Car_Bus, Car_CargoTruck, Car_Large, Car_Small,
           Car_Truck, Car_Van, Plane_Ground_Jet, Plane_Propellor, Tram, Cow_Milk, Cow_VR, Robo, AKIRA, Ship);

}  // namespace game
