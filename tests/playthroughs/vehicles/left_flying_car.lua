-- A car of the future's traffic flies with its tyres folded away; left, it comes down on them again.
local deer, driving = require "lib/deer", require "lib/driving"

launch { scene = "Proving Ground" }
find("EraManager")._CurrentEra = "Future"
local car = spawn("prefabs/hovering_car", { x = 0, y = 0.5, z = 0 })
wait(0.5)
local wheels
for _, child in ipairs(car.children) do if child.name == "Wheels" then wheels = child end end
local function folded()
  local tilt = wheels.children[1].rotation.z % 360
  return tilt > 30 and tilt < 330
end
assert(folded(), "its tyres were not folded away")
deer.place(2.5, 0, 0)
driving.board()
driving.hold({ "W" }, 1)
driving.get_off()
assert(not folded(), "it was left with its tyres folded")
