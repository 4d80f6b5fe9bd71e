-- A corner of the town on a fine day, with some of the street in the air.
local S, P = require "lib/shapes", require "lib/palette"
local sway = require "scenes/title/sway"

local function placer(folder)
  return function(name, x, z, heading, extras)
    return prefab("prefabs/city/" .. folder .. name)(with({ at = { x, 0, z }, rotation = { 0, heading or 180, 0 } }, extras))
  end
end
local building, prop = placer "buildings/", placer "props/"

local function tumbling(name, at, tilt, seconds)
  return object("Flying " .. name) {
    at = at, sway("MoveBy", { 0, 0.7, 0 }, seconds * 0.37),
    object "Spin" {
      TweenAnimation { kind = "RotateBy", to = { 0, 360, 0 }, duration = seconds, ease = "Linear", loops = -1, realTime = true },
      prefab("prefabs/city/props/" .. name) { rotation = { tilt, 0, tilt / 2 } },
    },
  }
end

local ground = {
  S.box { { 900, 1, 900 }, at = { 0, -0.5, 300 }, color = P.grass },
  S.box { { 300, 0.04, 16 }, at = { 0, 0, 34 }, color = P.stone },
  S.box { { 300, 0.08, 9 }, at = { 0, 0, 34 }, color = P.asphalt },
  S.row(40, { 5, 0, 0 }, S.box { { 2.4, 0.1, 0.3 }, at = { 0, 0, 34 }, color = P.white }),
  each({ { -150, 260, 130, 34 }, { 20, 320, 150, 44 }, { 190, 250, 130, 38 } }, function(hill)
    return S.dome { { hill[3], hill[4], 70 }, at = { hill[1], 0, hill[2] }, color = P.leaf, segments = 20 }
  end),
}

local rand = random(7)

return object "Town" {
  object "Ground" { MeshRenderer { mesh = ground, castShadows = false } },
  each({ "cinema", "townhouse_mint", "hat_shop", "bakery", "townhouse_coral", "toy_shop", "cafe", "townhouse_sky", "florist", "pizzeria" },
    function(name, i) return building(name, 12.5 * i - 70, 50) end),
  building("clock_tower", 24, 72), building("big_wheel", 52, 74, 200), building("apartments_peach", -6, 76),
  building("office_teal", -38, 92), building("skyscraper_blue", 6, 150), building("round_tower", -70, 120),
  building("hotel", 78, 100), building("skyscraper_sand", -30, 170),
  building("balloon", 44, 110, 180, { at = { 18, 44, 120 }, sway("MoveBy", { 16, 4, 0 }, 12) }),
  each({ { "tree_blossom", 13, 17 }, { "tree", -13, 20 }, { "tree_gold", -21, 24 }, { "tree", 22, 24 }, { "bench", 6.5, 11 },
    { "bush", 9.5, 10 }, { "bush", -7, 12 }, { "fountain", -2, 21 } },
    function(row) return prop(row[1], row[2], row[3]) end),
  each(7, function(i) return prop("lamp", 11 * i - 42, 27.5) end),
  each(14, function() return prop("flowers", rand(-9, 9), rand(4, 14), rand(0, 360)) end),
  tumbling("cone", { 3.4, 3.6, 6 }, 40, 5), tumbling("postbox", { 8.2, 5.4, 12 }, -35, 8),
  tumbling("crate", { -0.5, 2.6, 11 }, 25, 7), tumbling("hydrant", { 6.4, 2.2, 8 }, 60, 6),
}
