-- Up the screen is up: look down to be carried forward.
local cow, driver, parts = require "lib/mounts/cow", require "lib/vehicles/driver", require "lib/vehicles/parts"

local SIZE, CENTER = { 0.9, 1.4, 2 }, { 0, 0.7, 0 }

return object "Milk Cow" {
  layer = "Ridden", Model { require("models/enemies/cow").body }, BoxCollider { size = SIZE, center = CENTER, friction = 0.2 },
  Rigidbody { mass = 100, drag = 0.7, angularDrag = 4, freeze = { rotation = "xz" } },
  cow.moo, PitchRandomizer {}, cow.jet("Milk", 0, 120),
  CowMilkController { rig = ref ".", force_r = 18000, milk = ref "Milk", randomizer = ref "." },
  DVehicle { vehicleType = "Cow", dHitColliderSpecial = ref "Ram" }, DVehicleController { ridePosition = ref "Seat" },
  parts.ram(SIZE, CENTER, "Car_Tackle"), object "Seat" { at = { 0, 1, 0 } },
  driver { hips = { 0, 1.55, -0.1 }, hands = { -0.22, 1.55, 0.55 }, feet = { -0.52, 0.95, 0.1 }, reach = 0.45 },
}
