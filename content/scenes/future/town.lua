-- The future's ground, buildings and street furniture, on the present's plan. Every lot of the plan is left clear.
local plan, place = require "lib/city/plan", require "lib/city/place"

local blocks, rand = plan.blocks, random(9)
local QUARTER, KERBSIDE = 11, plan.blockSize / 2 - 0.9
local SHOPS, TREES = { "future/noodle_shop", "future/robot_shop", "future/grass_shop" }, { "future/tree_pink", "future/tree_blue" }
local SMALL_THINGS = { "future/bollard", "vending_machine", "future/advert_deer", "bin", "future/advert_buy", "bench" }

-- The north-east, south-east, south-west and north-west quarters of each block.
local TOWERS = {
  uptown = { "stack_violet", "needle_green", "slab_amber", "twins" },
  downtown = { "twins", "slab_blue", "stack_green", "needle_pink" },
  power = { "needle_pink", "ziggurat", "needle_green", "stack_violet" },
  services = { "ziggurat", "police", "stack_green", "slab_amber" },
  midtown = { "slab_blue", "stack_violet", "ziggurat", "needle_green" },
  industry = { "stack_green", "slab_amber", false, "twins" },
  high_street = { "slab_amber", "twins", "stack_violet", "stack_green" },
  terraces = { "stack_green", "ziggurat", "slab_amber", "needle_green" },
  seafront = { "needle_green", "slab_blue", "stack_violet", "ziggurat" },
}

local function quarters(use, names)
  local building = place.within(blocks[use])
  return each({ { 1, 1 }, { 1, -1 }, { -1, -1 }, { -1, 1 } }, function(corner, i)
    return names[i] and building("future/" .. names[i], corner[1] * QUARTER, corner[2] * QUARTER, corner[2] > 0 and 0 or 180)
  end)
end

local function homes(block)
  return place.each_side(block, function(building, prop, side)
    return { building("future/pod_blue", -13, 14), building("future/pod_amber", 2, 14), prop(TREES[side % 2 + 1], -5, 5), prop("future/bollard", -6, 20) }
  end)
end

local function market()
  local building, prop = place.within(blocks.market)
  return each(4, function(i)
    local z = 11 * i - 27.5
    return {
      building(SHOPS[i % 3 + 1], -13.5, z, 90), building(SHOPS[(i + 1) % 3 + 1], 13.5, z, -90),
      prop("future/bollard", -6.5, z - 5), prop("future/bollard", 6.5, z - 5), prop(i % 2 == 0 and "vending_machine" or TREES[1], 6.6, z, -90),
    }
  end)
end

local function open_places()
  local building, prop = place.within(blocks.square)
  return {
    building("future/needle_pink", 0, 12, 180), each({ -16, 16 }, function(x) return { prop(TREES[2], x, -18), prop(TREES[1], x, 14) } end),
    each({ blocks.park, blocks.fairground, blocks.plaza }, function(block)
      return place.each_side(block, function(_, put, side) return put(TREES[side % 2 + 1], 0, 19) end)
    end),
    -- A protected monument.
    place.building("bandstand", blocks.park.x - 14, blocks.park.z + 14),
  }
end

local function pavements(block)
  return place.each_side(block, function(_, prop)
    return { prop("future/lamp", -20, KERBSIDE), prop("future/lamp", 6, KERBSIDE), prop(rand(SMALL_THINGS), rand(15, 19), KERBSIDE - 0.1) }
  end)
end

local function outskirts()
  local outside, building = place.outside, place.building
  return {
    each(4, function(i) return building("future/" .. TOWERS.terraces[i], 26 * i - 140, 141, 180) end),
    each({ -108, 108 }, function(z, i) return building("future/" .. TOWERS.uptown[i], 142, z, -90) end),
    each(7, function(i) return outside(building, i % 2 == 0 and "future/pod_blue" or "future/pod_amber", 22 * i - 124, -138, 180) end),
    outside(building, "future/needle_green", -142, -164, 40),
    place.each_side({ x = 0, z = 0 }, function(_, prop) return each(8, function(i) return prop("future/lamp", 30 * i - 135, plan.townEdge - 2) end) end),
    each(22, function(i)
      local along = 16 * i - 170
      return each({ { along, rand(172, 196) }, along > -130 and { -rand(172, 196), along }, along > -130 and { rand(172, 196), along } }, function(at)
        return at and with(outside(place.prop, rand(TREES), at[1], at[2], rand(0, 360)), { scale = rand(1.4, 2.6) })
      end)
    end),
  }
end

local town = { market(), homes(blocks.suburb), homes(blocks.gardens), open_places(), outskirts() }
for use, names in pairs(TOWERS) do table.insert(town, quarters(use, names)) end
for _, block in pairs(blocks) do table.insert(town, pavements(block)) end

return { require "scenes/future/ground", object "Town" { town } }
