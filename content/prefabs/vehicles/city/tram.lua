return require("lib/vehicles/vehicle").city(require("models/vehicles/cars").tram)
