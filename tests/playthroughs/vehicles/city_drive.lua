-- In the City: a lap of a block, a crash, a pause, a field, a death at the wheel, and the red motorbike's cut-scene.
local deer, driving = require "lib/deer", require "lib/driving"

launch { scene = "City" }
find("ThrillManager").maxLevel = "E"
named("Traffic").active = false
wait(2)

local function steer_to(car, x, z)
  key("W", true)
  wait_until(function()
    local at = car.object.position
    local off = driving.turn_between(driving.heading(car), math.deg(math.atan(x - at.x, z - at.z)))
    pad("leftx", math.max(-1, math.min(1, off / 15)))
    pad("lefty", -0.8)
    assert(car.object.up.y > 0.7, "rolled over")
    return deer.distance({ x = x, y = at.y, z = z }, at) < 11
  end, 10)
  key("W", false)
end

driving.park("small_car", 0, 10, 0)
assert(find("UIManager").RideButton.object.active, "no prompt to ride")
local car = driving.board()
for i, corner in ipairs { { 0, 60 }, { 60, 60 }, { 60, 0 }, { 0, 0 }, { 0, 40 } } do
  steer_to(car, corner[1], corner[2])
  deer.look(driving.heading(car))
  if i == 2 then screenshot("driving") end
end
pad("leftx", 0)
pad("lefty", 0)
assert(find("SkidmarksManager").MarkCount > 10, "no skid marks")
local engine = find("CarAudio2")
assert(engine.m_HighAccel.volume > 0.2 and engine.m_HighAccel.pitch > 0.6, "the engine does not follow the speed")

-- A pause holds it, and it rolls on afterwards.
tap("Escape")
wait(0.3)
local paused_at = car.object.position
tap("F")
wait(0.5)
assert(deer.state() == "Ride" and deer.distance(paused_at, car.object.position) < 0.01, "the pause did not hold")
tap("Escape")
wait(0.5)
assert(deer.distance(paused_at, car.object.position) > 1, "did not roll on")
driving.get_off()

-- Into the town hall.
local wall = raycast({ x = 30, y = 1, z = 60 }, { x = 0, y = 0, z = -1 }, 40, { "Default" })
local saloon = driving.park("large_car", 30, 64, 180)
car = driving.board()
key("W", true)
wait_until(function() return car.object:get("DVehicleDeformer").DentCount > 0 end, 5)
key("W", false)
assert(wall.object:get("ObjectHasHealthBar").HP < 100, "the wall was not hurt")
driving.hold({ "S" }, 1.2)
deer.look(driving.heading(car) + 125, 12)
wait(0.6)
screenshot("dent")
driving.get_off()
-- Left where it stopped, it keeps its dents: the ridden one's mesh, paint and trim in one, replaces its own.
local body = saloon.children[1]
assert(body.name == "Body" and body:get("MeshRenderer").tint.g == 1 and not body.children[1].active, "the dents went")
deer.place(saloon.position.x + 5, saloon.position.z - 1, -90)
deer.look(-70, 12) wait(0.6)
screenshot("dent_kept")

-- Off the road, in the fields, a car has half its pull.
local function run_from(x, z, yaw)
  driving.park("small_car", x, z, yaw)
  car = driving.board()
  wait(0.5)
  local from, off_road = car.object.position, nil
  driving.hold({ "W" }, 1.5, function() off_road = car.IsOffRoad end)
  local run = deer.distance(from, car.object.position)
  wait(1)
  driving.get_off()
  wait(1)
  return run, off_road
end
local on_road, road_is_off = run_from(0, 10, 0)
local on_field, field_is_off = run_from(-150, 0, -90)
assert(not road_is_off and field_is_off and on_field < 0.6 * on_road,
  ("%.1f m on the road and %.1f m in a field"):format(on_road, on_field))

for ride = 1, 2 do
  local bike = named("Red Motorbike")
  wait_until(deer.is_standing, 5)
  deer.place(bike.position.x + 1.2, bike.position.z, 0)
  tap("F")
  assert(find("CityTimelineManager"):IsTimelinePlaying() == (ride == 1), "the cut-scene belongs to the first ride")
  if ride == 1 then strip("red_bike", 6, 0.9) end
  wait_until(function() return find("SolidController") end, 8)
  wait(0.5)
  assert(find("UIManager").JumpButton.object.active, "no prompt to jump")
  if ride == 1 then driving.get_off() end
end

key("W", true)
wait(0.5)
find("DStatus"):KillDeer()
wait(1)
assert(deer.state() == "Dead" and not find("DVehicleController"), "death did not end the ride")
assert(named("Red Motorbike"), "the bike is gone")
