-- The town as the rest of the game counts on it: solid ground, clear lanes, water, walls and a tower to swing from.
launch { scene = "City" }
named("Traffic").active = false
frames(2)

local DOWN, NORTH = { x = 0, y = -1, z = 0 }, { x = 0, y = 0, z = 1 }
local function at(x, y, z) return { x = x, y = y, z = z } end

for x = -199, 199, 7.9 do
  for z = -199, 199, 7.9 do
    assert(raycast(at(x, 100, z), DOWN, 110, { "Ground" }), ("no ground at %g, %g"):format(x, z))
  end
end

for line = -120, 120, 60 do
  for _, offset in ipairs { -4, -2.4, 2.4, 4 } do
    for _, y in ipairs { 0.3, 3 } do
      local hit = raycast(at(line + offset, y, -124), NORTH, 248, { "Default", "Ground" })
        or raycast(at(-124, y, line + offset), at(1, 0, 0), 248, { "Default", "Ground" })
      assert(not hit, hit and hit.object.name .. " stands in the road at " .. line)
    end
  end
end

local kerb = raycast(at(5.15, 1, 30), DOWN, 2, { "Ground" })
assert(kerb.point.y > 0.01 and kerb.normal.y > 0.85, "a kerb is a gentle ramp")

local sea_bed = raycast(at(0, 5, -180), DOWN, 20, { "Ground" })
assert(sea_bed.point.y < -3, "the sea is deep enough to swim in")

for _, way in ipairs { NORTH, at(0, 0, -1), at(1, 0, 0), at(-1, 0, 0) } do
  assert(raycast(at(0, 150, 0), way, 201, { "IgnoreRaycast" }), "a wall is missing")
end

local start = named("Start")
local ahead = raycast(at(start.position.x, 1.5, start.position.z), start.forward, 25, { "Default" })
assert(ahead and ahead.object.name == "ClockTower" and ahead.distance > 15, "the tower stands ahead of the start")
