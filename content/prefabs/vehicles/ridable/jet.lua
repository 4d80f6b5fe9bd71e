return require("lib/vehicles/vehicle").ridable(require("models/vehicles/craft").jet)
