return require("lib/vehicles/vehicle").ridable(require("models/vehicles/bikes").red_bike)
