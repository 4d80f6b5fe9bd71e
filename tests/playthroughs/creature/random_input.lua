-- Minutes of seeded button mashing, at both step lengths: nothing leaves the world or gets stuck.
local deer = require "lib/deer"

local SECONDS = tonumber(os.getenv("BRAMBOK_SOAK_SECONDS")) or 300
local SEED = tonumber(os.getenv("BRAMBOK_SOAK_SEED")) or 1
local KEYS = { "W", "W", "W", "A", "S", "D", "Space", "Space", "E", "E", "I", "J", "K", "L" }

local function check_place()
  local at = deer.hub().DPosition
  assert(at.x == at.x and math.abs(at.x) < 205 and math.abs(at.z) < 205, ("left the town at %.1f %.1f %.1f"):format(at.x, at.y, at.z))
  local ground = raycast({ x = at.x, y = 300, z = at.z }, { x = 0, y = -1, z = 0 }, 400, { "Ground" })
  assert(ground and at.y > ground.point.y - 0.6, ("under the ground at %.1f %.1f %.1f"):format(at.x, at.y, at.z))
end

local function can_get_away()
  local from = deer.position()
  for yaw = 0, 315, 45 do
    deer.look(yaw)
    key("W", true) tap("Space") wait(1.5) key("W", false)
    if deer.state() == "Normal" and deer.distance(from) > 4 then return true end
  end
end

for index, step in ipairs { 0.02, 0.033 } do
  launch { scene = "City", seed = SEED }
  math.randomseed(SEED * 2 + index)
  wait(1)
  fixed_step(step)
  deer.hub().IsNoDamage = true
  for _ = 1, SECONDS // 30 do
    local held = {}
    for _ = 1, 200 do
      local name = KEYS[math.random(#KEYS)]
      held[name] = not held[name]
      key(name, held[name])
      frames(math.random(1, 17))
      check_place()
    end
    for _, name in ipairs(KEYS) do key(name, false) end
    wait(0.2)
    local at = deer.position()
    assert(can_get_away(), ("stuck at %.1f %.1f %.1f in %s"):format(at.x, at.y, at.z, deer.state()))
  end
end
