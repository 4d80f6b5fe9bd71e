return require("lib/vehicles/vehicle").ridable(require("models/vehicles/craft").propeller_plane)
