return require("lib/vehicles/vehicle").city(require("models/vehicles/bikes").scooter)
