return require("lib/vehicles/vehicle").city(require("models/vehicles/craft").propeller_plane)
