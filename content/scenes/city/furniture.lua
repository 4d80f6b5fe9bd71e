-- What stands along the pavements.

local plan, place = require "lib/city/plan", require "lib/city/place"

local KERBSIDE = plan.blockSize / 2 - 0.9
local SMALL_THINGS = { "hydrant", "bin", "postbox", "bench", "phone_box", "planter", "bin", "vending_machine", "road_sign", "hydrant" }
local STREET_TREES = {
  high_street = "tree", terraces = "tree_blossom", seafront = "palm", midtown = "tree_gold", uptown = "tree", downtown = "tree", services = "tree",
}
local BUS_STOPS = { park = 2, services = 3, seafront = 1, downtown = 4, plaza = 4 }
-- The market street and the square open on to each other across the road.
local OPEN_SIDES = { market = 1, square = 3 }
-- Where the others stand, it would be in the way of the police as they turn out.
local POLICE_LAMP = -4.5

local rand = random(5)

local function pavement(use, prop, side)
  local tree = STREET_TREES[use]
  local busy = not plan.blocks[use].green
  return {
    prop("lamp", use == "services" and POLICE_LAMP or -11, KERBSIDE), prop("lamp", 16.5, KERBSIDE),
    busy and prop("traffic_light", 20.4, KERBSIDE, -90),
    tree and side % 2 == 0 and prop(tree, 0, KERBSIDE, rand(-15, 15)) or false,
    BUS_STOPS[use] == side and prop("bus_stop", 7.5, KERBSIDE - 0.4)
      or OPEN_SIDES[use] ~= side and prop(rand(SMALL_THINGS), rand(4, 9), KERBSIDE - 0.1),
    busy and prop(rand(SMALL_THINGS), rand(-19, -14), KERBSIDE - 0.1),
  }
end

local furniture = {}
for use, block in pairs(plan.blocks) do
  table.insert(furniture, place.each_side(block, function(_, prop, side) return pavement(use, prop, side) end))
end

return object "Furniture" { furniture }
