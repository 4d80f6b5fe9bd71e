-- The beach, the pier, the quay and the boats.

local S, P = require "lib/shapes", require "lib/palette"
local plan, place = require "lib/city/plan", require "lib/city/place"

local DECK = plan.kerb + 0.03
local building, prop, outside = place.building, place.prop, place.outside

local function deck(area, thickness, color)
  return S.box { { area.width, thickness, area.depth }, at = { area.x, DECK - thickness / 2, area.z }, color = color }
end

local function platform(name, body, details)
  return place.ground(name, { body, details }, BoxCollider { size = body.size, center = body.at })
end

local function pier()
  local area = plan.pier
  return {
    platform("Pier", deck(area, 0.4, P.wood), {
      at = { area.x, DECK, area.z },
      S.row(area.depth // 1.6, { 0, 0, 1.6 }, S.quad { { area.width, 0.8 }, facing = "up", at = { 0, 0.015, 0 }, color = P.lighter(P.wood, 0.15) }),
      S.row(8, { 0, 0, 7 }, S.cylinder { 0.22, 7, base = { area.width / 2, -6.2, 0 }, segments = 5, mirror = true, color = P.brown }),
    }),
    prop("lamp", area.x - 2.4, -178), prop("lamp", area.x + 2.4, -160), prop("bench", area.x + 1, -178.6, 180, DECK),
  }
end

local function quay()
  local area = plan.quay
  local put_building, put = place.within(area)
  local edge = -area.depth / 2
  return {
    platform("Quay", deck(area, 8, P.concrete), {
      at = { area.x, DECK, area.z },
      S.row(24, { 3, 0, 0 }, S.quad { { 1.5, 0.7 }, facing = "up", at = { 0, 0.02, edge + 0.4 }, color = P.yellow }),
      S.row(7, { 11, 0, 0 }, S.cylinder { 0.25, 0.6, top = 0.36, base = { 0, 0, edge + 1.4 }, segments = 6, color = P.charcoal }),
    }),
    put_building("crane", 26, -12, 150), put_building("warehouse", 24, 8, -90),
    put("container_red", -30, 8), put("container_blue", -27, 8), put("container_blue", -30, 8, 4, 2.72), put("container_red", -22, 9, 12),
    put("container_blue", 8, -8, 90), put("container_red", 8, -8, 86, 2.72),
    put("crate", -14, -6, 10), put("crate", -12.6, -6.3, 40), put("crate", -13.4, -6.1, 25, 1.22),
    -- The loose cargo is not the same from one visit to the next.
    object "Cargo" {
      RandomActiveChildren { percent = 30 },
      put("crate", -18, 2, 70), put("crate", -16.8, 2.3, 15), put("crate", -8, -4, 30), put("crate", -6.9, -4.4, 5),
      put("barrel", -28, -10), put("barrel", -27, -10.4), put("barrel", -27.3, -9.3), put("barrel", -20, -4), put("barrel", -19.1, -3.4),
    },
    put("lamp", -34, -17), put("lamp", 0, -17),
  }
end

local function beach()
  local rand = random(8)
  return {
    each(9, function(i) return prop("palm", 20 * i - 138, -129.6, rand(0, 360)) end),
    each(6, function(i) return outside(building, i % 2 == 0 and "beach_hut_red" or "beach_hut_blue", 5.5 * i - 84, -135, 180) end),
    each({ -96, -84, -70, -57, -44, -18, -8, 8, 20, 44 }, function(x, i)
      return outside(prop, i % 2 == 0 and "parasol_red" or "parasol_blue", x, plan.shore(x) + rand(6, 11), 180 + rand(-25, 25))
    end),
    outside(building, "big_wheel", 0, -137), outside(prop, "lifeguard_tower", 32, -144, 180), outside(prop, "stall_fruit", -38, -133),
    outside(building, "lighthouse", -142, -164, 40),
    each(9, function(i)
      local x = 8 * i - 180
      return with(outside(prop, "rock", x, plan.shore(x) + rand(-1, 3), rand(0, 360)), { scale = rand(1, 2.4) })
    end),
    each({ { -38, -174, 10 }, { -75, -186, 70 }, { 22, -190, -60 }, { -10, -250, 100 }, { 150, -230, 50 } }, function(at)
      return prop("sailing_boat", at[1], at[2], at[3], plan.seaLevel)
    end),
    each(11, function(i) return prop("buoy", 28 * i - 168, plan.extent.min[2] + 1, 0, plan.seaLevel) end),
  }
end

-- The present's own: the future's waterfront takes the pier and the quay without them.
local function salute()
  local _, put = place.within(plan.quay)
  return { put("salute_cannon", -6, -13), put("salute_cannon", 2, -13) }
end

return object "Shore" { pier(), quay(), beach(), salute() }
