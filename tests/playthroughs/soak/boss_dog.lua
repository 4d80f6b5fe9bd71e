-- Random input in the fight with the boss dog, once level A has opened its gate. Whenever the fight is over,
-- by a win or by a retry, the creature walks back in.
local deer, soak, zones = require "lib/deer", require "lib/soak", require "lib/zones"

launch { scene = "City", seed = soak.SEED }
soak.arrive("City")
find("SaveDataManager"):Save("ReachedLV_A", true)
quit()

local function challenge()
  if find("BossDog") or not named("Dog Sit") then return end
  for _, name in ipairs { "Civilians", "Residents", "Traffic" } do named(name).active = false end
  local gate = zones.of("BossDog").position
  deer.place(gate.x, gate.z - 14)
  key("W", true)
  wait_until(function() return find("BossDog") end, 10)
  key("W", false)
end

soak.creature { scene = "City", bounds = 205, damage = true, start = challenge, check = challenge }
