-- The deer flinches, is thrown, falls out of the world, dies and tries again.
local deer = require "lib/deer"

local function health() return find("DStatus").DeerHP end

local function spike()
  local at = deer.hub().DPosition
  local made = spawn("prefabs/spike", { x = at.x + 0.8, y = at.y, z = at.z })
  wait(0.1)
  destroy(made)
end

launch { scene = "City" }
wait(1.5)
deer.place(0, -30, 0)

spike()
local hurt = health()
assert(hurt < 100 and find("UIManager").HPBar.valueCurrent == math.floor(hurt))
strip("flinch", 4, 0.05)
spike()
assert(health() == hurt, "it is safe for a moment")
wait(0.5)
deer.hub().IsNoDamage = true
spike()
assert(health() == hurt)
deer.hub().IsNoDamage = false

wait(1)
-- A panda's ram throws it.
local from, highest = deer.hub().DPosition, 0
local panda = spawn("prefabs/enemies/panda", { x = from.x + 8, y = from.y, z = from.z })
wait_until(function() return deer.state() == "Ragdoll" end, 5)
destroy(panda)
for _ = 1, 120 do
  frames(1)
  highest = math.max(highest, deer.hub().DPosition.y - from.y)
end
assert(deer.state() == "Ragdoll" and highest > 2 and highest < 15, highest)
wait(1.5) tap("Space")
wait_until(deer.is_standing, 6)

deer.place(0, -30, 0, -25)
wait_until(function() return deer.position().y > 500 end, 3)
find("BrambokManager"):SetStartPosition()
deer.place(0, -30, 0)

-- Space mashed to get up as it dies chooses nothing on the panel that comes up; once in, its first button has
-- the focus.
find("DStatus").DeerHP = 1
local creature = deer.hub()
spike()
for _ = 1, 10 do tap("Space") frames(1) end
wait(0.8)
assert(alive(creature), "the mashed Space retried")
assert(deer.state() == "Dead" and health() == 0 and named("DiedPanel"))
assert(find("SelectableButtonManager").CurrentSelectedButton.object.name == "Retry")
screenshot("dead")
-- Nothing in the game heals, and the edge of the world does not bring it back either.
named("Kill Zone").position = deer.hub().DPosition  -- sets the stage: the body at the edge
wait(0.2)
assert(health() == 0 and deer.state() == "Dead", "nothing brings it back")

tap("Escape")
wait_until(function() return find("DStatus") and health() == 100 end, 10)
assert(deer.state() == "Normal" and not named("DiedPanel"))
