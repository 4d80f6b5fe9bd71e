return require("lib/vehicles/vehicle").ridable(require("models/vehicles/cars").cargo_truck)
