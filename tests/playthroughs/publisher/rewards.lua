-- A chest opens plainly or with the reward, and the rewarded retry keeps the equipment. On the desktop no
-- video stands in the way, and where one fails the game goes on.
local deer, equipment = require "lib/deer", require "lib/equipment"

local function advanced_draws()
  local found = 0
  for _, line in ipairs(logs()) do found = found + (line.text:find("^333 : ") and 1 or 0) end
  return found
end

local function ask_at_a_chest()
  local here = deer.position()
  local chest = spawn("prefabs/combat/treasure", { x = here.x, y = here.y, z = here.z + 1 })
  wait_until(function() return find("DTreasureChecker").CanGetTreasure end, 2)
  tap("F")
  frames(3)
  assert(named "Treasure Question" and time_scale() == 0)
  return chest
end

local function choose(button)
  click(named(button))
  wait(0.3)
end

local function die()
  find("DStatus"):KillDeer()
  wait(1)
  return deer.hub()
end

local function revived(old)
  wait_until(function() return not alive(old) and deer.hub() end, 10)
  wait(0.5)
  return equipment.worn()
end

launch { scene = "Range" }
wait(0.5)
equipment.take("revolver")
local old = die()
screenshot("death_panel")
tap("F")
assert(revived(old) == "Revolver")
local chest = ask_at_a_chest()
choose("Better")
assert(not alive(chest) and advanced_draws() == 1 and time_scale() == 1)
die()
assert(not named "WeaponSaveButton", "the equipment is kept only once")

launch { scene = "Range", content = "with_ads" }
local network = spawn("prefabs/ad_network", { x = 0, y = 0, z = 0 }):get("AdNetwork")
local function fail_video()
  frames(3)
  network:EndVideo(false)
  frames(3)
  assert(named "Video Failed")
  choose("Dismiss")
end

wait(0.5)
equipment.take("boots")
chest = ask_at_a_chest()
choose("Better")
fail_video()
assert(alive(chest))
choose("Plain")
assert(not alive(chest) and advanced_draws() == 1 and time_scale() == 1)

old = die()
choose("WeaponSaveButton")
fail_video()
assert(alive(old) and named "DiedPanel")
pad("y", 1) frames(2)
pad("y", 0) frames(2)
network:EndVideo(true)
assert(revived(old) == "Boots")
