-- Two minutes in the City against its walls, on foot and at the wheel: along the high street's shop fronts and
-- under their awnings, backed up to a shop, pressed into a corner with the camera going round, and driving along
-- the kerb and into buildings. No frame may show the inside of anything, hide the deer or its car behind
-- something solid, or leap in; by the shops the picture also shows the deer whole.
local deer, driving, view = require "lib/deer", require "lib/driving", require "lib/camera_view"

launch { scene = "City" }
find("ThrillManager").maxLevel = "E"
named("Traffic").active = false
wait(2)

local faults, watched = {}, 0
local function watch(name, seconds, step)
  local found = view.watch(seconds, step, "fault_" .. name)
  watched = watched + seconds
  for _, fault in ipairs(found) do faults[#faults + 1] = name .. " " .. fault.frame .. ": " .. fault.fault end
end

-- A watch in which the picture must also show the deer whole and some of the way on, once the camera has had a
-- second to find its place.
local function watch_uncrowded(name, seconds, step)
  local frame = 0
  watch(name, seconds, function()
    frame = frame + 1
    local crowding = frame > 60 and view.crowding()
    if crowding then faults[#faults + 1] = name .. " " .. frame .. ": " .. crowding end
    return step()
  end)
end

-- Sets the left stick to go `way` on the ground, as it is from the camera.
local function walk(way)
  local ahead = view.camera().forward
  local flat = math.sqrt(ahead.x ^ 2 + ahead.z ^ 2)
  local x, z = ahead.x / flat, ahead.z / flat
  pad("leftx", way.x * z - way.z * x)
  pad("lefty", -(way.x * x + way.z * z))
end

-- On foot along the high street's north side, hugging the shop fronts under their awnings, with the camera
-- turned from them to the street: it has to find room between the deer and the walls, and still show the deer
-- whole and some of the way on.
deer.place(-8, -6.6, -90)
watch_uncrowded("shop fronts", 7, function()
  deer.look(0)
  walk({ x = -1, z = -0.3 })
  return deer.position().x < -52
end)
pad("leftx", 0)
pad("lefty", 0)
screenshot("shop_fronts")

-- Back to a shop under its awning, walking at the camera until the shop front stops the deer, and standing there.
deer.place(-42, -6.6, 0)
deer.look(0)
key("S", true)
watch("backing to a shop", 1.5, function() deer.look(0) end)
key("S", false)
watch_uncrowded("backed to a shop", 2, function() deer.look(0) end)
screenshot("backed_to_a_shop")

-- Into the shop fronts, and the camera round while the deer is pressed against them.
deer.place(-30, -6.6, 180)
key("W", true)
watch("against a wall", 1.5)
local turned = 0
watch("round against a wall", 6, function()
  turned = turned + 1
  pad("rightx", 0.8)
  pad("righty", 0.25 * math.sin(turned / 20))
  return false
end)
pad("rightx", 0)
pad("righty", 0)
strip("round_against_a_wall", 8, 0.15)
key("W", false)

-- At the wheel along the kerb of the high street, the camera turned to the shop fronts, then into them.
local function steer(car, x, z)
  local at = car.object.position
  pad("leftx", math.max(-1, math.min(1, driving.turn_between(driving.heading(car), math.deg(math.atan(x - at.x, z - at.z))) / 15)))
  return deer.distance({ x = x, y = at.y, z = z }, at) < 4
end

driving.park("large_car", -8, -3.6, -90)
local car = driving.board()
key("W", true)
watch("along the kerb", 8, function()
  deer.look(driving.heading(car) - 60)
  return steer(car, -46, -3.6)
end)
screenshot("along_the_kerb")

-- Each drive ends in a building, and the car backs off again.
local function crash(name, x, z, seconds)
  key("W", true)
  watch(name, seconds, function() steer(car, x, z) return false end)
  key("W", false)
  pad("leftx", 0)
  key("S", true)
  watch(name .. ", backing off", 1.5)
  key("S", false)
end
crash("into a shop", -46.5, -13.5, 3)
crash("into the next shop", -35.5, -13.5, 3)
crash("into the bookshop", -24.5, -13.5, 3)
strip("crash", 6, 0.3)
driving.get_off()

-- Through the fountain into the town hall, with the camera in the flying pieces.
driving.park("large_car", 30, 64, 180)
car = driving.board()
key("W", true)
watch("into the town hall", 4)
key("W", false)
strip("town_hall", 6, 0.25)
driving.get_off()

-- On foot again, laps of the market's pavements until the two minutes are up, steering by the stick as a
-- player does, with the camera swung to and fro across the shop fronts.
deer.place(7, -7, 90)
local corners, corner = { { 53, -7 }, { 53, -53 }, { 7, -53 }, { 7, -7 } }, 1
key("W", true)
watch("round the market", 120 - watched, function()
  local goal, ahead = corners[corner], view.camera().forward
  local bearing = deer.bearing({ x = goal[1], y = 0, z = goal[2] })
  local off = driving.turn_between(math.deg(math.atan(ahead.x, ahead.z)), bearing + 25 * math.sin(turned / 40))
  turned = turned + 1
  pad("rightx", math.max(-1, math.min(1, off / 40)))
  if deer.distance({ x = goal[1], y = deer.position().y, z = goal[2] }) < 3 then corner = corner % #corners + 1 end
  return false
end)
pad("rightx", 0)
key("W", false)

assert(#faults == 0, #faults .. " frames at fault:\n" .. table.concat(faults, "\n", 1, math.min(#faults, 12)))
