-- In the future a car takes off by itself, holds its height, and flies.
local deer, driving = require "lib/deer", require "lib/driving"

launch { scene = "Proving Ground" }
find("EraManager")._CurrentEra = "Future"

for _, name in ipairs { "small_car", "cargo_truck" } do
  driving.park(name, 0, 0)
  local car = driving.board().object
  local function climb(keys)
    local from = car.position.y
    driving.hold(keys, 0.7)
    wait(6)
    return car.position.y - from
  end
  assert(climb {} > 5, name .. " did not take off")
  assert(math.abs(climb {}) < 1, name .. " does not hold its height")
  assert(climb { "Space" } > 3, name .. " does not climb")
  assert(climb { "Left Shift" } < -3, name .. " does not sink")

  driving.hold({ "W" }, 3.5)
  assert(car.position.z > 25, name .. " does not fly forward")
  driving.hold({ "W", "D" }, 1.6)
  assert(car.forward.x > 0.3 and car.up.y > 0.85, name .. " does not turn")
  screenshot(name)
  driving.get_off()
  wait_until(deer.is_standing, 8)
  destroy(find("VehicleChanger").object)
end
