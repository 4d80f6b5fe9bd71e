-- Designs of street furniture.

local S, P, F = require "lib/shapes", require "lib/palette", require "lib/city/facade"
local lettering = require "lib/lettering"

local street = {}

local PAINT = P.darker(P.pine, 0.35)

local function block(width, height, depth, color, y)
  return S.box { { width, height, depth }, base = { 0, y or 0, 0 }, color = color }
end

local function post(x, z, height, color, radius)
  return F.beam({ x, 0, z }, { x, height, z }, radius or 0.07, color)
end

function street.lamp()
  return {
    name = "Lamp", seen = 110, slender = true, bounds = { block(0.25, 4.8, 0.25) },
    S.lathe { { 0.2, 0 }, { 0.08, 0.9 }, { 0.06, 4 }, segments = 5, color = PAINT },
    S.box { { 0.28, 0.55, 0.28 }, base = { 0, 4, 0 }, taper = 1.7, color = P.lamp, glow = 0.25, nightGlow = 1 },
    S.box { { 0.66, 0.32, 0.66 }, base = { 0, 4.55, 0 }, taper = 0, color = PAINT },
  }
end

function street.traffic_light()
  local lights = each({ P.green, P.yellow, P.red }, function(color, i)
    return S.disc { 0.15, segments = 6, at = { 0, 2.55 + i * 0.38, 0.2 }, color = color, glow = i == 1 and 1 or 0.2 }
  end)
  return {
    name = "TrafficLight", seen = 90, slender = true, solids = { block(0.14, 2.7, 0.14, P.iron), block(0.5, 1.3, 0.34, P.charcoal, 2.66) },
    lights, S.quad { { 0.72, 1.5 }, at = { 0, 3.31, 0 }, twoSided = true, color = P.yellow },
  }
end

function street.road_sign()
  return {
    name = "RoadSign", slender = true, solids = { block(0.09, 2.6, 0.09, P.steel) },
    { at = { 0, 2.5, 0.07 }, S.disc { 0.46, segments = 10, twoSided = true, color = P.white }, S.disc { 0.4, segments = 10, at = { 0, 0, 0.02 }, color = P.blue },
      S.polygon { { -0.07, -0.26 }, { -0.07, 0 }, { -0.2, 0 }, { 0, 0.28 }, { 0.2, 0 }, { 0.07, 0 }, { 0.07, -0.26 }, at = { 0, 0, 0.04 }, color = P.white } },
  }
end

function street.bench()
  return {
    name = "Bench", bounds = { block(1.9, 0.8, 0.6) }, block(1.9, 0.08, 0.55, P.wood, 0.42),
    S.row(2, { 0, 0.22, -0.03 }, S.box { { 1.9, 0.17, 0.06 }, at = { 0, 0.76, -0.29 }, color = P.wood }),
    S.extrude { { 0.25, 0 }, { 0.2, 0.42 }, { -0.3, 0.42 }, { -0.34, 0.9 }, { -0.4, 0.9 }, { -0.34, 0 }, axis = "x", depth = 0.08, at = { 0.75, 0, 0 }, mirror = true, color = PAINT },
  }
end

function street.hydrant()
  return {
    name = "Hydrant", seen = 55, bounds = { block(0.4, 0.85, 0.4) },
    S.lathe { { 0.22, 0 }, { 0.15, 0.12 }, { 0.15, 0.58, P.white }, { 0.21, 0.62 }, { 0, 0.88 }, segments = 6, color = P.red },
    S.cylinder { 0.08, 0.52, axis = "x", at = { 0, 0.44, 0 }, segments = 5, color = P.white },
  }
end

function street.bin()
  return {
    name = "Bin", seen = 55, bounds = { block(0.6, 1, 0.6) },
    S.lathe { { 0.26, 0 }, { 0.33, 0.75, P.black }, { 0.3, 0.9, P.pine }, { 0.37, 0.92, P.pine }, { 0, 1.1 }, segments = 7, color = P.green },
  }
end

function street.postbox()
  return {
    name = "Postbox", bounds = { block(0.6, 1.5, 0.6) },
    S.lathe { { 0.33, 0, P.charcoal }, { 0.3, 0.25 }, { 0.3, 1.25 }, { 0.38, 1.32 }, { 0, 1.55 }, segments = 8, color = P.red },
    { at = { 0, 0, 0.26 }, F.panel(0, 1.1, 0.24, 0.06, P.black), F.panel(0, 0.8, 0.2, 0.26, P.white) },
  }
end

function street.phone_box()
  return {
    name = "PhoneBox", solids = { block(1.1, 2.4, 1.1, P.teal) }, S.box { { 1.25, 0.25, 1.25 }, base = { 0, 2.4, 0 }, taper = 0.6, color = P.teal },
    F.walls(1.1, 1.1, { all = { S.row(3, { 0, 0.5, 0 }, { F.glass(0, 1.3, 0.8, 0.42, true), at = { 0, 0, -0.06 } }), F.panel(0, 2.2, 0.8, 0.16, P.white, 0.5) } }),
  }
end

function street.vending_machine()
  local cans = each({ P.red, P.yellow, P.leaf }, function(color, i) return S.row(4, { 0.2, 0, 0 }, F.panel(0, 0.85 + i * 0.26, 0.11, 0.18, color, 1)) end)
  return {
    name = "VendingMachine", solids = { block(1.1, 1.95, 0.8, P.blue) },
    { at = { 0, 0, 0.4 }, { F.panel(0, 1.37, 0.9, 0.9, P.white, 0.5), nightGlow = 1 }, cans, F.panel(0, 0.35, 0.7, 0.2, P.black, 0.5) },
  }
end

-- A game cabinet by the fairground. Its screen is a separate design, as it flashes on its own.
function street.arcade()
  local buttons = each({ P.red, P.yellow, P.leaf }, function(color, i)
    return S.sphere { 0.045, at = { 0.08 + i * 0.1, 1.06, 0.5 }, segments = 5, rings = 2, color = color }
  end)
  return {
    name = "Arcade", solids = { block(0.78, 1.85, 0.62, P.purple), block(0.78, 0.16, 0.36, P.navy, 0.92) },
    { at = { 0, 0, 0.31 }, F.panel(0, 1.72, 0.7, 0.2, P.coral, 1), F.panel(0, 0.45, 0.6, 0.5, P.darker(P.purple, 0.3), 1) },
    S.box { { 0.78, 0.02, 0.2 }, base = { 0, 1.08, 0.58 }, color = P.black },
    F.beam({ -0.15, 1.08, 0.5 }, { -0.15, 1.2, 0.5 }, 0.015, P.black), S.sphere { 0.04, at = { -0.15, 1.22, 0.5 }, segments = 5, rings = 2, color = P.red },
    buttons,
  }
end

-- The cabinet's screen, which stands out of the cabinet's face.
function street.arcade_screen() return { F.panel(0, 1.38, 0.6, 0.45, P.white, 2) } end

function street.bus_stop()
  return {
    name = "BusStop", seen = 110,
    solids = { block(4, 0.16, 1.7, P.red, 2.5), S.box { { 3.7, 2.5, 0.1 }, base = { 0, 0, -0.7 }, color = P.white } },
    { at = { 0, 0, -0.7 }, F.walls(3.7, 0.02, { front = S.row(3, { 1.2, 0, 0 }, F.glass(0, 1.45, 1.05, 1.7, true, P.sky)), back = F.panel(0, 1.4, 3.3, 1.8, P.butter, 2) }) },
    S.box { { 3, 0.08, 0.45 }, at = { 0, 0.5, -0.42 }, color = P.wood }, { mirror = true, post(1.8, 0.7, 2.5, P.white) },
    { at = { 0, 0, 0.5 }, F.sign("BUS", 2.95, 0.32, P.navy) },
  }
end

function street.cone()
  return {
    name = "Cone", seen = 55, bounds = { block(0.35, 0.7, 0.35) }, block(0.48, 0.05, 0.48, P.orange),
    S.lathe { { 0.18, 0.05 }, { 0.125, 0.3, P.white }, { 0.085, 0.48 }, { 0.03, 0.72 }, segments = 6, color = P.orange },
  }
end

function street.barrier()
  local stripes = S.row(4, { 0.52, 0, 0 }, S.polygon { { -0.2, -0.15 }, { -0.04, 0.15 }, { 0.2, 0.15 }, { 0.04, -0.15 }, at = { 0, 0.85, 0.02 }, color = P.red })
  return {
    name = "Barrier", bounds = { block(2.2, 1, 0.4) }, block(2.2, 0.3, 0.08, P.white, 0.7), F.walls(2.2, 0.08, { front = stripes, back = stripes }),
    S.box { { 0.08, 0.7, 0.6 }, base = { 0.9, 0, 0 }, taper = { 1, 0.12 }, mirror = true, color = P.iron },
  }
end

function street.fence()
  local picket = S.polygon { { -0.09, 0 }, { -0.09, 0.85 }, { 0, 1 }, { 0.09, 0.85 }, { 0.09, 0 }, twoSided = true }
  return { name = "Fence", bounds = { block(4, 0.95, 0.15) }, { color = P.white, S.row(10, { 0.4, 0, 0 }, picket), block(4, 0.12, 0.06, P.white, 0.55) } }
end

-- text, color
-- The board on its posts. What it advertises is a poster of its own, as it changes.
function street.billboard()
  return {
    name = "Billboard", seen = 200,
    solids = { block(8, 3.6, 0.3, P.white, 3), S.box { { 0.3, 3, 0.3 }, base = { -2.6, 0, 0 }, color = P.iron }, S.box { { 0.3, 3, 0.3 }, base = { 2.6, 0, 0 }, color = P.iron } },
  }
end

-- color, text: a list of lines
function street.billboard_poster(o)
  local face = {
    at = { 0, 0, 0.15 }, nightGlow = 0.7, F.panel(0, 4.8, 7.6, 3.2, o.color),
    each(o.text, function(line, i) return lettering { line, height = 0.8, at = { 0, 6.75 - 1.3 * i, 0.08 }, color = P.white } end),
  }
  -- On both faces, so that the board stands blank from neither side.
  return { face, { rotation = { 0, 180, 0 }, face } }
end

local function parasol(radius, height, color)
  local points, faces, colors = { { 0, height, 0 } }, {}, {}
  for i = 1, 8 do
    points[i + 1] = { math.sin(i * math.pi / 4) * radius, height - radius * 0.4, math.cos(i * math.pi / 4) * radius }
    faces[i], colors[i] = { 1, i + 1, i % 8 + 2 }, i % 2 == 0 and color or P.white
  end
  return { post(0, 0, height, P.white, 0.04), S.faces { points = points, faces = faces, colors = colors, twoSided = true } }
end

function street.cafe_table()
  return {
    name = "CafeTable", bounds = { block(1, 0.8, 1), block(0.1, 2.7, 0.1) }, parasol(1.5, 2.7, P.coral),
    S.cylinder { 0.6, 0.06, at = { 0, 0.76, 0 }, segments = 8, color = P.white },
    { mirror = true, color = P.teal, S.box { { 0.3, 0.45, 0.3 }, base = { 0.95, 0, 0 }, taper = 1.45 }, S.box { { 0.06, 0.45, 0.44 }, base = { 1.15, 0.45, 0 } } },
  }
end

-- color
function street.beach_parasol(o)
  return {
    name = "BeachParasol", seen = 130, slender = true, bounds = { block(0.12, 2.4, 0.12) }, { parasol(1.7, 2.8, o.color), rotation = { 8, 0, 0 }, at = { 0, -0.2, 0 } },
    S.extrude { { 1, -0.3 }, { 1, 0.3 }, { -0.3, 0.3 }, { -0.9, 0.8 }, { -0.4, -0.3 }, axis = "x", depth = 0.7, at = { 1, 0, 0 }, color = o.color },
  }
end

-- color, goods
function street.stall(o)
  local canopy = F.awning(3.4, 3, 1.25, o.color, 7)
  return {
    name = "Stall", seen = 100, solids = { block(3, 0.9, 1.5, P.wood) }, bounds = { block(3.4, 0.4, 2.4, nil, 2.5) },
    posts = { post(1.45, 0, 3, P.white), post(-1.45, 0, 3, P.white) },
    canopy, { canopy, rotation = { 0, 180, 0 } },
    F.walls(3, 1.5, { front = F.panel(0, 0.6, 3, 0.5, o.color, 0.5) }),
    each(o.goods, function(color, i)
      return { at = { i * 0.92 - 1.84, 0.9, 0.2 }, block(0.82, 0.14, 0.95, P.tan),
        S.dome { { 0.4, 0.3, 0.46 }, at = { 0, 0.12, 0 }, segments = 6, smooth = false, vary = 0.12, color = color } }
    end),
  }
end

-- Hangs across a street 16 metres wide.
function street.bunting()
  local colors = { P.red, P.yellow, P.teal, P.white, P.blue }
  local function sag(x) return 5.6 + x * x * 0.017 end
  return {
    name = "Bunting", seen = 100, slender = true,
    solids = { S.box { { 0.12, 6.6, 0.12 }, base = { -7, 0, 0 }, color = P.white }, S.box { { 0.12, 6.6, 0.12 }, base = { 7, 0, 0 }, color = P.white } },
    each(20, function(i)
      local x = i * 0.7 - 7.7
      return S.polygon { { x, sag(x) }, { x + 0.7, sag(x + 0.7) }, { x + 0.35, sag(x + 0.35) - 0.6 }, twoSided = true, glow = 0.2, color = colors[i % #colors + 1] }
    end),
  }
end

function street.fountain()
  local jet = S.tube { { 0, 2.9, 0.1 }, { 0, 3.4, 0.7 }, { 0, 2.6, 1.6 }, { 0, 0.5, 2.1 }, radius = 0.07, tip = 0.11, steps = 2, segments = 3, caps = "none" }
  return {
    name = "Fountain", seen = 150, bounds = { S.cylinder { 3.2, 0.6, base = { 0, 0, 0 } }, block(0.9, 2.8, 0.9) },
    S.lathe { { 3.2, 0 }, { 3.2, 0.65 }, { 2.8, 0.65 }, { 2.8, 0.45, P.water }, { 0.6, 0.45 }, { 0.3, 1.6 }, { 1.3, 2.1, P.water }, { 0.25, 2.1 }, { 0.12, 3 }, color = P.stone, smooth = false },
    { color = P.lighter(P.sky), glow = 0.3, S.around(6, jet) },
  }
end

function street.slide()
  return {
    name = "Slide", seen = 100,
    solids = { block(1.5, 1.8, 1.5, P.blue), S.extrude { { 0.75, 0 }, { 0.75, 1.8 }, { 4.4, 0 }, axis = "x", depth = 1, color = P.yellow } },
    S.around(4, post(0.68, 0.68, 3.2, P.white)), S.box { { 2, 1, 2 }, base = { 0, 3.2, 0 }, taper = 0, color = P.red },
    F.walls(1.5, 1.5, { back = S.row(5, { 0, 0.34, 0 }, F.panel(0, 0.9, 0.8, 0.08, P.white)), sides = F.arch(0, 0, 0.9, 1.3, P.navy) }),
  }
end

function street.swings()
  return {
    name = "Swings", seen = 100, solids = { block(4.2, 0.16, 0.16, P.yellow, 2.6) },
    bounds = { S.box { { 0.15, 2.6, 1.2 }, base = { -2, 0, 0 } }, S.box { { 0.15, 2.6, 1.2 }, base = { 2, 0, 0 } } },
    { mirror = true, F.beam({ 2, 0, 1 }, { 2, 2.7, 0 }, 0.09, P.red), F.beam({ 2, 0, -1 }, { 2, 2.7, 0 }, 0.09, P.red),
      S.box { { 0.7, 0.06, 0.3 }, at = { 0.9, 0.55, 0 }, color = P.blue }, S.row(2, { 0.6, 0, 0 }, F.beam({ 0.9, 0.55, 0 }, { 0.9, 2.6, 0 }, 0.025, P.iron)) },
  }
end

return street
