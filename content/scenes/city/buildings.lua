-- The built-up blocks.

local plan, place = require "lib/city/plan", require "lib/city/place"

local blocks = plan.blocks
local PLOT, FRONT, QUARTER = 11, 16.5, 11

-- Twelve narrow buildings round a courtyard, clockwise from the north-west corner.
local function terrace(block, names)
  return place.each_side(block, function(building, prop, side)
    return {
      each(3, function(i) return building(names[(3 * side + i - 4) % #names + 1], PLOT * (i - 1) - FRONT, FRONT) end),
      side % 2 == 0 and prop("tree", 4, 4),
    }
  end)
end

-- The north-east, south-east, south-west and north-west quarters: each one large building, two narrow ones, or false.
local function quarters(block, plots)
  local building, prop = place.within(block)
  return each({ { 1, 1 }, { 1, -1 }, { -1, -1 }, { -1, 1 } }, function(corner, i)
    local x, z, plot = corner[1], corner[2], plots[i]
    local heading = z > 0 and 0 or 180
    if type(plot) ~= "table" then return plot and building(plot, x * QUARTER, z * QUARTER, heading) end
    return {
      building(plot[1], x * FRONT, z * FRONT, heading), building(plot[2], x * (FRONT - PLOT), z * FRONT, heading),
      plot[3] and building(plot[3], x * FRONT, z * (FRONT - PLOT), x * 90) or prop("tree", x * FRONT, z * 5),
    }
  end)
end

local function cottages(block, names)
  return place.each_side(block, function(building, prop, side)
    return {
      building(names[side % #names + 1], -13, 14), building(names[(side + 1) % #names + 1], 2, 14),
      each({ -17, -9 }, function(x) return prop("fence", x, 21.4) end), each({ -2, 6 }, function(x) return prop("hedge", x, 21.3) end),
      prop(side % 2 == 0 and "tree_blossom" or "tree", -5, 6, side * 70), prop("bush", -5.5, 17),
      prop("flowers", -17, 19.6), prop("flowers", 6, 19.4, 90),
    }
  end)
end

return object "Buildings" {
  cottages(blocks.suburb, { "cottage_white", "cottage_butter", "cottage_pink" }),
  cottages(blocks.gardens, { "cottage_pink", "cottage_white", "cottage_butter" }),
  terrace(blocks.terraces, { "townhouse_coral", "townhouse_butter", "townhouse_sky", "bakery", "townhouse_mint", "townhouse_cream", "townhouse_coral" }),
  terrace(blocks.high_street, {
    "apartments_lilac", "pizzeria", "townhouse_cream", "book_shop", "florist", "townhouse_sky",
    "toy_shop", "apartments_brick", "cafe", "townhouse_butter", "hat_shop", "townhouse_coral",
  }),
  quarters(blocks.seafront, { "cinema", "hotel", { "cafe", "townhouse_mint", "townhouse_sky" }, { "townhouse_coral", "pizzeria", "townhouse_butter" } }),
  quarters(blocks.services, { "hospital", "police_station", "fire_station", { "apartments_peach", "apartments_brick" } }),
  quarters(blocks.midtown, { "office_teal", { "apartments_peach", "toy_shop", "hat_shop" }, "office_coral", "round_tower" }),
  quarters(blocks.uptown, { { "apartments_brick", "apartments_lilac", "book_shop" }, "skyscraper_sand", { "apartments_lilac", "cafe" }, "office_white" }),
  quarters(blocks.downtown, { "office_coral", "skyscraper_blue", "office_white", "radio_tower" }),
  quarters(blocks.industry, { "factory", "fuel_station", false, "warehouse" }),
}
