-- The City's traffic keeps to its lanes, knocks the deer and a horse over, and stops when it is hit.
-- For a longer watch: BRAMBOK_SOAK_SECONDS=600 build/bin/playtest tests/playthroughs/vehicles/traffic.lua
local deer = require "lib/deer"

launch { scene = "City" }
find("ThrillManager").maxLevel = "E"
wait(0.5)

local function in_lane(value) return math.abs(math.abs((value + 30) % 60 - 30) - 2.4) < 1.3 end

local paths, travelled, before = all("CarPath"), {}, {}
local seconds = tonumber(os.getenv("BRAMBOK_SOAK_SECONDS")) or 40
for _ = 1, seconds do
  wait(1)
  for i, path in ipairs(paths) do
    local at = path.object.position
    assert((in_lane(at.x) or in_lane(at.z)) and math.abs(at.y - 0.5) < 0.01, path.object.name .. " left its lane")
    travelled[i], before[i] = (travelled[i] or 0) + deer.distance(before[i] or at, at), at
    for other = 1, i - 1 do assert(deer.distance(at, before[other]) > 4, "two vehicles met") end
  end
end
for i in ipairs(paths) do assert(travelled[i] > 4 * seconds, paths[i].object.name .. " dawdles") end

local function coming()
  for _, path in ipairs(paths) do
    local car = path.object
    if car.name == "Hatchback" and car.forward.z > 0.999 and math.abs(car.position.z % 60 - 14) < 2 then return path end
  end
end

local function stand_before(path, metres)
  local at = path.object.position
  deer.place(at.x, at.z + metres, 180)
end

stand_before(wait_until(coming, 20), 14)
wait_until(function() return deer.state() == "Ragdoll" end, 3)
wait(2.5)
deer.hub():SetStartPosition()
wait_until(deer.is_standing, 4)

-- A horse in the road goes over too.
local car = wait_until(coming, 20).object
local horse = spawn("prefabs/enemies/horse", { x = car.position.x, y = 0.2, z = car.position.z + 16 })
deer.place(car.position.x - 9, car.position.z + 9, 52)
local puppet = horse:get("EnemyController").puppet
wait_until(function() return puppet.state == "Dead" end, 3)
strip("horse_run_over", 4, 0.2)
destroy(horse)

local path = wait_until(coming, 20)
stand_before(path, 16)
screenshot("oncoming")
key("R", true)
wait_until(function() return not path.IsRunning end, 3)
key("R", false)
assert(path.object:get("Rigidbody").mass == 1000, "it is not a loose body")
strip("hit_car", 4, 0.5)
-- Thrown back, it rolls to a stop and stays.
local last = path.object.position
wait_until(function()
  wait(0.5)
  local at = path.object.position
  -- It may rock back as it lands, but nobody drives it.
  assert(not path.IsRunning, "the hit car drives on")
  local still = deer.distance(at, last) < 0.05
  last = at
  return still
end, 15)
