-- Each vehicle is boarded, driven, turned, jumped and left, at both lengths of the physics step. The creature's gun
-- stays out of sight at the wheel.
local deer, driving, equipment = require "lib/deer", require "lib/driving", require "lib/equipment"

local VEHICLES = { "small_car", "large_car", "van", "truck", "cargo_truck", "bus", "tram", "bike", "scooter", "red_bike",
  "propeller_plane", "jet", "ship", "cow_car" }

-- A boat is driven in the basin, the rest on the tarmac.
local function drive(name)
  local parked = name == "ship" and driving.park(name, 0, -600) or driving.park(name, -100, -150)
  local car = driving.board()
  assert(not parked.active and not named("Head Mount"), "the city vehicle or the gun still shows")
  local start = car.object.position
  key("W", true)
  wait_until(function() return deer.distance(start, car.object.position) > 30 end, 4)
  assert(math.abs(car.object.position.x - start.x) < 1, "it pulls to one side")
  assert(deer.distance(car.object.position) < 4, "the creature was left behind")

  local speed, upright = car.Speed, 1
  key("D", true)
  wait_until(function()
    upright = math.min(upright, car.object.up.y)
    return driving.heading(car) > 80
  end, 3)
  key("D", false)
  assert(upright > 0.8, "it leans too far: " .. upright)

  tap("Space")
  wait_until(function() return car.object.position.y > 1.3 end, 1)
  key("W", false)
  wait_until(function() return car.IsGrounded and car.object.position.y < 0.7 end, 4)
  key("S", true)
  wait_until(function() return car.CurrentGear == "reverse" end, 5)
  key("S", false)
  assert(car.object.up.y > 0.95, "it did not land on its wheels")

  local left_at = car.object.position
  driving.get_off()
  assert(parked.active and deer.distance(left_at, parked.position) < 1, "the city vehicle is not where it was left")
  assert(named("Head Mount"), "the gun did not come back")
  wait_until(deer.is_standing, 4)
  print(("%-16s %4.1f m/s after 30 m, upright %.2f"):format(name, speed, upright))
  destroy(parked)
end

launch { scene = "Proving Ground" }
equipment.take("revolver")
for _, step in ipairs { 0.02, 0.033 } do
  fixed_step(step)
  for _, name in ipairs(VEHICLES) do
    local ok, why = pcall(drive, name)
    assert(ok, ("%s at %s s: %s"):format(name, step, why))
  end
end
