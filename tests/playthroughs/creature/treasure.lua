-- A broken building leaves a chest, which opens plainly, or with a reward once a video has been watched.
local deer, human = require "lib/deer", require "lib/human"

human.launch("with_ads")
local network = spawn("prefabs/ad_network", { x = 0, y = 0, z = 0 }):get("AdNetwork")
local drops = find("ItemDropManager")

-- Two buildings in three drop one, so it works its way down the high street.
local next_shop = 0
local function win_chest()
  while not find("TreasureChest") do
    assert(next_shop < 8, "no building left a chest")
    local x, side = -46.5 + 11 * (next_shop % 4), next_shop < 4 and 1 or -1
    next_shop = next_shop + 1
    human.stand_at(x, -30 + 24.6 * side, side > 0 and 180 or 0, 0.12)
    local shop = raycast({ x = x, y = 5, z = -30 + 23 * side }, { x = 0, y = 0, z = -side }, 3).object
    key("R", true)
    wait_until(function() return not alive(shop) or not shop.active end, 6)
    key("R", false)
    wait(1)
  end
  local chest = find("TreasureChest").object
  deer.run_to(chest.position, 2)
  wait(0.6)
  assert(deer.hub().DTreasureChecker.CanGetTreasure)
  screenshot("chest")
  tap("F")
  wait(0.3)
  assert(named "Treasure Question" and time_scale() == 0)
  return chest
end

local function assert_opened(chest, at)
  wait(0.4)
  assert(not alive(chest) and time_scale() == 1 and not deer.hub().DTreasureChecker.CanGetTreasure)
  for _, kind in ipairs { "DEquipChanger", "Katana" } do
    for _, prize in ipairs(all(kind)) do
      if deer.distance(prize.object.position, at) < 3 then return end
    end
  end
  error "the chest was empty"
end

local function answer(button, watched)
  click(named(button))
  if watched == nil then return end
  frames(3)
  network:EndVideo(watched)
end

local chest = win_chest()
answer("Better", false)
wait(0.3)
assert(named "Video Failed" and alive(chest))
answer("Dismiss")
wait(0.3)
local at = chest.position
answer("Plain")
assert_opened(chest, at)
assert(#drops.UnlockedItemIndex == 0)

chest = win_chest()
at = chest.position
answer("Better", true)
assert_opened(chest, at)
assert(#drops.UnlockedItemIndex == 1)
