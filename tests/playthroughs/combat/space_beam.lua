-- In space the antlers shoot, and a full second's charge adds a big shot.
local deer = require "lib/deer"

launch { scene = "City" }
named("Traffic").active = false
wait(1)
find("EraManager")._CurrentEra = "Space"
local tower = named("ClockTower"):get("ObjectHasHealthBar")
tower.Durability = 20

local function damage_from(seconds)
  local before = tower.HP
  key("R", true) wait(0.3) tap("Space") wait(seconds - 0.3)
  assert(find("DAttack").isShooting, "a jump does not end the beam")
  screenshot("beam")
  key("R", false) wait(1.5)
  return (before - tower.HP) * tower.Durability
end

deer.place(30, -2, 0)
local short, long = damage_from(0.9), damage_from(1.1)
assert(short > 0 and long - short > 200, short .. " " .. long)
assert(not named("Charging Light") and not named("Charged Light"))
