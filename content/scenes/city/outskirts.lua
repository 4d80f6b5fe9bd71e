-- The farm, the last houses and the woods on the hills.

local plan, place, vec = require "lib/city/plan", require "lib/city/place", require "lib/vec"

local building, prop, outside = place.building, place.prop, place.outside
local rand = random(21)

local function grown(kind, turn, along, across)
  local at = vec(turn > 0 and -along or along, 0, across):turned(turn)
  return with(outside(prop, kind, at.x, at.z, rand(0, 360)), { scale = rand(1.2, 2.1) })
end

-- Along the west, north and east: clumps on the slopes, and a belt of pines that marks the boundary.
local function woods()
  local trees = {}
  for turn = -90, 90, 90 do
    local first = turn == 0 and -195 or -130
    for along = first, 195, 24 do
      local across, kind = rand(174, 188), rand { "pine", "tree", "tree", "tree_gold" }
      for i = -1, 1 do table.insert(trees, grown(kind, turn, along + 5.5 * i, across + rand(-6, 6))) end
    end
    for along = first, 200, 6.5 do table.insert(trees, grown("pine", turn, along, plan.extent.max[1] + rand(-1, 6))) end
  end
  return trees
end

-- Keeps the open grass in the west from looking bare, and stays off the meadow's lot.
local function wild_growth()
  return each(46, function(i)
    local z = rand(-135, 100)
    local x = rand(-172, math.abs(z - plan.lots.meadow.z) < plan.lots.meadow.depth / 2 + 3 and -151 or -133)
    return outside(prop, ({ "flowers", "bush", "flowers", "rock" })[i % 4 + 1], x, z, rand(0, 360))
  end)
end

local COTTAGES = { "cottage_butter", "cottage_white", "cottage_pink" }

return object "Outskirts" {
  outside(building, "windmill", -164, 70, 110), outside(building, "barn", -142, 112, 90),
  each({ { -136, 98 }, { -139, 96 }, { -146, 42 }, { -135, 46 } }, function(at) return outside(prop, "hay_bale", at[1], at[2], rand(0, 180)) end),
  each(5, function(i) return { building(COTTAGES[i % 3 + 1], 18 * i - 134, 156, 180), prop("tree", 18 * i - 125, 159, 70 * i) } end),
  building("cottage_white", -138, -102, 90), building("cottage_pink", 138, -106, -90), building("cottage_butter", 138, 108, -90),
  prop("billboard", -132, 32, 100), prop("billboard", 134, -122, -60),
  each(9, function(i) return prop(i % 3 == 0 and "tree_blossom" or "tree", 154, 22 * i - 110, 50 * i) end),
  each(5, function(i) return prop("tree", -152, 24 * i - 106, 50 * i) end),
  place.each_side({ x = 0, z = 0 }, function(_, put) return each(8, function(i) return put("lamp", 30 * i - 135, plan.townEdge - 2) end) end),
  woods(), wild_growth(), building("balloon", -84, -52, 0, 26),
}
