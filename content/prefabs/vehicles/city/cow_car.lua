return with(require("lib/vehicles/vehicle").city(require "models/mounts/cow_cart"), {
  VehicleChangerCow {}, object "Cow" { Model { require("models/enemies/cow").body }, require "lib/mounts/goggles" },
})
