-- The farm, the last houses and the woods on the hills.

local plan, place = require "lib/city/plan", require "lib/city/place"

local building, prop, outside = place.building, place.prop, place.outside
local rand = random(21)

-- Clumps of trees along the west, north and east, thicker towards the boundary.
local function woods()
  local trees = {}
  for turn = -90, 90, 90 do
    for along = -125, 190, 22 do
      local _, put = place.within({ x = 0, z = 0 }, turn)
      local across, kind = rand(170, 202), rand { "pine", "pine", "pine", "tree", "tree_gold" }
      for i = 1, kind == "pine" and 4 or 2 do
        local at = put(kind, (turn > 0 and -along or along) + 5 * i - 12, across + rand(-7, 7)).at
        table.insert(trees, with(outside(prop, kind, at[1], at[3], rand(0, 360)), { scale = rand(1.2, 2) }))
      end
    end
  end
  return trees
end

local COTTAGES = { "cottage_butter", "cottage_white", "cottage_pink" }

return object "Outskirts" {
  outside(building, "windmill", -164, 70, 110), outside(building, "barn", -142, 112, 90),
  each({ { -136, 98 }, { -139, 96 }, { -146, 42 }, { -135, 46 } }, function(at) return outside(prop, "hay_bale", at[1], at[2], rand(0, 180)) end),
  each(5, function(i) return { building(COTTAGES[i % 3 + 1], 18 * i - 134, 137, 180), prop("tree", 18 * i - 125, 143, 70 * i) } end),
  building("cottage_white", -138, -102, 90), building("cottage_pink", 138, -106, -90), building("cottage_butter", 138, 108, -90),
  prop("billboard", -132, 32, 100), prop("billboard", 134, -122, -60),
  each(9, function(i) return prop(i % 3 == 0 and "tree_blossom" or "tree", 154, 22 * i - 110, 50 * i) end),
  each(5, function(i) return prop("tree", -152, 24 * i - 106, 50 * i) end),
  place.each_side({ x = 0, z = 0 }, function(_, put) return each(8, function(i) return put("lamp", 30 * i - 135, plan.townEdge - 2) end) end),
  woods(),
}
