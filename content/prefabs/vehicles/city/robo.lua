local art, parts = require "models/mounts/robo", require "lib/vehicles/parts"

local SIZE, CENTER = { 3, art.HEIGHT + 1, 3 }, { 0, (1 - art.HEIGHT) / 2, 0 }

return object "Robo" {
  VehicleChanger { cityVehicleType = "Robo" }, Model { art.body },
  BoxCollider { size = SIZE, center = CENTER }, parts.boarding(SIZE, CENTER),
}
