local parts = require "lib/vehicles/parts"

local SIZE, CENTER = { 0.9, 1.4, 2 }, { 0, 0.7, 0 }

return object "Milk Cow" {
  VehicleChanger { cityVehicleType = "Cow_Milk" }, VehicleChangerCow {}, Model { require("models/enemies/cow").body, drawDistance = 90 },
  BoxCollider { size = SIZE, center = CENTER }, parts.boarding(SIZE, CENTER),
}
