-- The scene of the accident: a road along X, with shops on its -Z side.

local S, P = require "lib/shapes", require "lib/palette"
local homes, plants, street = require "models/city/homes", require "models/city/plants", require "models/city/street"

local SHOPS = {
  { sign = "HATS", wall = P.sky, trim = P.purple, roof = P.darkRed, floors = 3 },
  { sign = "CAKES", wall = P.pink, trim = P.red, roof = P.brown, floors = 2 },
  { sign = "TAILOR", wall = P.butter, trim = P.teal, roof = P.terracotta, floors = 3 },
}

local function whole(design) return { design.solids or {}, table.unpack(design) } end

local shops = each(SHOPS, function(shop) return whole(homes.shop(shop)) end)
local tree, lamp = whole(plants.tree { leaves = P.leaf }), whole(street.lamp())

local ground = {
  S.box { from = { -150, -1, -150 }, to = { 150, -0.02, 150 }, color = P.grass },
  S.box { from = { -150, -1, -3.5 }, to = { 150, 0, 3.5 }, color = P.asphalt },
  S.box { from = { -150, -1, -9 }, to = { 150, 0.12, -3.5 }, color = P.stone },
  S.box { from = { -150, -1, 3.5 }, to = { 150, 0.12, 6 }, color = P.stone },
  S.row(24, { 7, 0, 0 }, S.quad { { 2.4, 0.16 }, at = { -0.4, 0.01, 1.8 }, facing = "up", color = P.white }),
  S.row(6, { 0, 0, 1.1 }, S.quad { { 2.6, 0.55 }, at = { -0.4, 0.012, 0 }, facing = "up", color = P.white }),
}

return object "Street" {
  object "Ground" { Model { ground, castShadows = false } },
  each(9, function(i)
    local x = 14 * (i - 3)
    return {
      object("Shop" .. i) { at = { x - 6, 0.12, -13.5 }, Model { shops[(i - 1) % #shops + 1] } },
      object("Lamp" .. i) { at = { x + 4, 0.12, -4 }, Model { lamp } },
      object("Tree" .. i) { at = { x + 40, 0, 9 }, Model { tree } },
    }
  end),
}
