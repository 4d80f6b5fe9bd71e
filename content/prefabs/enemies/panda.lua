local enemy, parts, design = require "lib/enemies/enemy", require "lib/vehicles/parts", require "enemies/panda"

-- Its car can be taken from it: the deer drives off in a white hatchback, and the panda is out of the fight.
return enemy.prefab(with(design, { extras = {
  design.extras, VehicleChanger { cityVehicleType = "Car_Small", meshIndex = 4 }, parts.boarding({ 1.7, 1.7, 3.3 }, { 0, 0.85, 0.3 }),
} }))
