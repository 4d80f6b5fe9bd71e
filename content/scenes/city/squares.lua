-- The open places in town: the market street, the square, the park, and the lots that are kept clear.

local S, P = require "lib/shapes", require "lib/palette"
local plan, place = require "lib/city/plan", require "lib/city/place"

local blocks, lots = plan.blocks, plan.lots
local PATH, INLAY = P.sand, plan.kerb + 0.035

-- Flat shapes laid on a block.
local function inlay(area, shapes)
  return object "Paving" { at = { area.x, INLAY, area.z }, MeshRenderer { mesh = shapes, castShadows = false } }
end

local function patch(x, z, width, depth, color, layer)
  return S.quad { { width, depth }, facing = "up", at = { x, 0.012 * (layer or 0), z }, color = color }
end

local function round(x, z, radius, color, layer)
  return S.disc { radius, segments = 20, facing = "up", at = { x, 0.012 * layer, z }, color = color }
end

local function tiles(width, depth, size, light, dark)
  return S.grid {
    from = { -width / 2, -depth / 2 }, to = { width / 2, depth / 2 }, cells = { math.floor(width / size + 0.5), math.floor(depth / size + 0.5) },
    paint = function(x, _, z) return ((x + width / 2) // size + (z + depth / 2) // size) % 2 == 0 and light or dark end,
  }
end

local function market()
  local building, prop = place.within(blocks.market)
  local function plot(i) return 11 * i - 27.5 end
  return {
    inlay(blocks.market, { tiles(16, 44, 4 / 3, P.mix(P.stone, P.terracotta, 0.25), P.mix(P.stone, P.terracotta, 0.4)), S.row(2, { 41, 0, 0 }, patch(0, 0, 3, 44, P.grass)) }),
    each({ "townhouse_sky", "pizzeria", "hat_shop", "bakery" }, function(name, i) return building(name, -13.5, plot(i), 90) end),
    each({ "book_shop", "toy_shop", "cafe", "florist" }, function(name, i) return building(name, 13.5, plot(i), -90) end),
    each({ -20, -9, 1, 11 }, function(z) return prop("bunting", 0, z) end),
    prop("stall_fruit", -4.8, 3, 90), prop("stall_greens", -4.8, -6, 90), prop("stall_greens", 4.8, -9, -90), prop("stall_fruit", 4.8, -18, -90),
    prop("cafe_table", 5, 3, 80), prop("cafe_table", 5.2, 7.4, 100), prop("crate", -5.2, -0.2, 15), prop("barrel", -5.4, -9),
    prop("planter", 6.6, 13.5, 90), prop("planter", 6.6, 19.5, 90), prop("bench", -6.4, 19.6, 90), prop("bin", -6.6, 13),
    each({ -16, -5.5, 5.5, 16 }, function(z) return { prop("bush", -20.6, z, z * 9), prop("bush", 20.6, z, z * 7) } end),
  }
end

local function square()
  local building, prop = place.within(blocks.square)
  return {
    inlay(blocks.square, {
      tiles(44, 44, 4, P.cream, P.mix(P.cream, P.tan, 0.3)),
      round(0, -17, 5, P.terracotta, 1), round(0, -2, 6, P.terracotta, 1), round(0, -2, 5.2, P.cream, 2),
      S.row(2, { 30, 0, 0 }, patch(0, -17.5, 12, 7, P.grass, 1)),
    }),
    building("clock_tower", 0, -17, 180), building("town_hall", 0, 15, 180), prop("fountain", 0, -2),
    each({ -1, 1 }, function(side)
      return {
        prop("tree_blossom", side * 11.5, -17, side * 50), prop("tree", side * 18.5, -17.5), prop("bush", side * 15, -15.5), prop("flowers", side * 15, -18.4),
        prop("bench", side * 15, -20.6, 180), prop("planter", side * 5.6, -20.8), prop("bench", side * 7.4, -2, side * -90),
        prop("lamp", side * 8, 4), prop("hedge", side * 11, 7), prop("hedge", side * 16, 7),
      }
    end),
  }
end

-- Round the paths' ends, and on to the next.
local function jogger()
  local park, LAP = blocks.park, { { 0, 17 }, { 17, 0 }, { 0, -17 }, { -17, 0 } }
  return {
    prefab "prefabs/people/jogger" {
      at = { park.x - 17, plan.kerb, park.z }, AgentAIController { target = ref "../Lap/Waypoint 1" },
    },
    object "Lap" {
      each(LAP, function(at, i)
        return object("Waypoint " .. i) {
          at = { park.x + at[1], plan.kerb, park.z + at[2] }, MWayPoint { nextTargets = { ref("../Waypoint " .. i % #LAP + 1) }, StoppingDistance = 1.5 },
        }
      end),
    },
  }
end

local function park()
  local building, prop = place.within(blocks.park)
  local trees = { { -19, -19 }, { -6, -19 }, { 19, -19 }, { 19, -6 }, { 19, 6 }, { 6, 19 }, { 19, 19 }, { -19, -5 }, { -5.5, -9 }, { 6, 8.5 } }
  local kinds = { "tree", "tree_blossom", "tree", "tree_gold" }
  local knoll = S.lathe { { 9.5, 0 }, { 7.5, 0.6 }, { 4, 2.2 }, { 2, 2.7 }, { 0, 2.8 }, at = { blocks.park.x - 12, plan.kerb, blocks.park.z + 12 },
    smooth = false, vary = 0.02, color = P.mix(P.grass, P.lime, 0.5), fade = P.grass }
  return {
    inlay(blocks.park, {
      patch(0, 0, 3.4, 44, PATH), patch(0, 0, 44, 3.4, PATH), round(0, 0, 7.5, PATH, 0), round(12.5, 12.5, 6, P.peach, 0),
      round(11.5, -11.5, { 7, 6 }, P.stone, 1), { round(11.5, -11.5, { 6.4, 5.4 }, P.water, 2), gloss = 0.6 },
      each({ { 9, -10 }, { 13, -14 }, { 14.4, -12.8 } }, function(at) return round(at[1], at[2], 0.5, P.leaf, 3) end),
    }),
    place.ground("Knoll", knoll), prop("tree_gold", -12, 12, 0, 2.8),
    building("bandstand", 0, 0), prop("slide", 14.5, 10, 0), prop("swings", 10.5, 14, 60),
    each(14, function(i)
      local angle = i * math.pi / 7
      return with(prop("rock", 11.5 + 6.6 * math.sin(angle), -11.5 + 5.6 * math.cos(angle), i * 67), { scale = 0.25 + i % 3 * 0.09 })
    end),
    prop("cafe_table", -13, -12), jogger(),
    each(trees, function(at, i) return prop(kinds[i % #kinds + 1], at[1], at[2], i * 47) end),
    place.each_side(blocks.park, function(_, put)
      return { put("bench", 2.6, 13, -90), put("lamp", -2.2, 9), put("planter", 3.2, 21), put("planter", -3.2, 21), put("hedge", 12, 21.4), put("hedge", -12, 21.4),
        put("flowers", 4, 17), put("flowers", -10, 3.6) }
    end),
  }
end

local function pads(list, color)
  return each(list, function(lot)
    return { patch(lot.x, lot.z, lot.width, lot.depth, P.white, 1), patch(lot.x, lot.z, lot.width - 0.8, lot.depth - 0.8, color, 2) }
  end)
end

local function clearings()
  local _, prop = place.within(lots.carPark)
  return {
    inlay({ x = 0, z = 0 }, {
      pads(lots.fairground, PATH), pads(lots.plaza, P.peach), pads(lots.eastRow, P.stone), pads(lots.northRow, P.stone), pads(lots.ranch, P.sand),
      pads({ lots.bossGate, lots.powerPlant }, P.concrete), pads({ lots.carPark }, P.asphalt),
      S.row(7, { 2.9, 0, 0 }, patch(lots.carPark.x, lots.carPark.z + 6, 0.14, 5.5, P.white, 3)),
    }),
    prop("cone", -8, -6), prop("cone", -6.6, -7), prop("cone", -8.2, -8.2), prop("barrier", -7.5, -4.5), prop("vending_machine", 9, 9, 180), prop("arcade", 10.35, 9, 180),
    place.prop("fountain", blocks.plaza.x, blocks.plaza.z), place.prop("tree_gold", blocks.fairground.x, blocks.fairground.z),
    place.each_side(blocks.plaza, function(_, put) return { put("palm", 0, 12), put("planter", 0, 19, 90) } end),
    place.each_side(blocks.fairground, function(_, put) return put("bush", 0, 19) end),
  }
end

return object "Squares" { market(), square(), park(), clearings() }
