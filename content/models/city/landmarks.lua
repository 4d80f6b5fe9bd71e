-- Designs of the things that can be seen from all over town.

local S, P, F = require "lib/shapes", require "lib/palette", require "lib/city/facade"
local vec = require "lib/vec"

local landmarks = {}

local RAINBOW = { P.red, P.orange, P.yellow, P.leaf, P.blue, P.purple }

function landmarks.clock_tower()
  local side, shaft = 6, 9.5
  local dial = {
    at = { 0, shaft + 3.4, 0 },
    S.disc { 2.75, segments = 16, at = { 0, 0, 0.04 }, color = P.gold }, S.disc { 2.4, segments = 16, at = { 0, 0, 0.08 }, color = P.white, nightGlow = 1 },
    S.around(12, F.panel(0, 2, 0.16, 0.45, P.navy, 3), "z"),
    { F.panel(0, 0.75, 0.2, 2, P.navy, 4), rotation = { 0, 0, 60 } }, { F.panel(0, 0.5, 0.28, 1.4, P.navy, 4), rotation = { 0, 0, -55 } },
  }
  local slit = function(y) return { F.arch(0, y, 1.5, 3, P.cream), { F.arch(0, y + 0.2, 1, 2.5, P.darkGlass, 2), fade = P.glass, nightGlow = 1 } } end
  return {
    name = "ClockTower",
    solids = {
      F.block(side + 0.8, 4.4, side + 0.8, P.stone), F.block(side, shaft - 4.4, side, P.terracotta, 4.4),
      F.block(side + 0.8, 6.8, side + 0.8, P.cream, shaft), F.block(4.8, 9, 4.8, P.terracotta, shaft + 6.8),
      S.box { { 6, 7, 6 }, base = { 0, shaft + 15.8, 0 }, taper = 0.02, color = P.teal },
    },
    each({ 4.2, shaft - 0.3, shaft + 6.6 }, function(y) return F.band(side, side, y, 0.5, P.white, 0.7) end),
    F.walls(side, side, { all = { slit(5.4), S.row(2, { side - 0.7, 0, 0 }, F.panel(0, 7, 0.7, 4.6, P.cream)) } }),
    F.walls(side + 0.8, side + 0.8, { all = { dial, { scale = 1.25, F.door(0, P.teal, 1.7) } } }),
    F.walls(4.8, 4.8, { all = { slit(shaft + 7.8), S.row(2, { 1.9, 0, 0 }, F.arch(0, shaft + 12, 1.2, 2.8, P.darkBrown)) } }),
    F.flag(0, shaft + 22.4, 0, P.red),
  }
end

function landmarks.radio_tower()
  local stem = { segments = 8, smooth = false }
  for i = 0, 6 do stem[i + 1] = { 3.6 - i * 0.35, i * 10, i % 2 == 0 and P.white or P.red } end
  local design = {
    name = "RadioTower",
    solids = {
      S.lathe(stem),
      S.lathe { { 1.6, 58, P.white }, { 7, 62, P.red }, { 7.6, 63, P.darkGlass }, { 7.6, 65.4, P.red }, { 7, 66.4, P.white }, { 1.6, 69 }, smooth = false },
      S.cone { 1.2, 24, base = { 0, 68, 0 }, segments = 6, color = P.red, fade = P.white },
    },
    S.cylinder { 7.65, 1.2, at = { 0, 64.2, 0 }, open = true, smooth = false, color = P.glass, nightGlow = 1 },
    { at = { 0, 0, 3.2 }, F.door(0, P.red) },
  }
  for i = 1, 4 do
    table.insert(design.solids, S.extrude { { 1, 0 }, { 1, 22 }, { 2.6, 22 }, { 9, 0 }, depth = 1, rotation = { 0, 45 + 90 * i, 0 }, color = P.red })
  end
  return design
end

function landmarks.lighthouse()
  local tower = { segments = 10, smooth = false }
  for i = 0, 5 do tower[i + 1] = { 3.6 - i * 0.28, i * 4.4 - 2, i % 2 == 0 and P.white or P.red } end
  return {
    name = "Lighthouse",
    solids = {
      S.lathe(tower), S.cylinder { 3.3, 0.9, base = { 0, 20, 0 }, segments = 10, color = P.charcoal },
      S.cylinder { 1.8, 2.8, base = { 0, 20.9, 0 }, segments = 10, color = P.lamp, glow = 0.4, nightGlow = 1 },
      S.cone { 2.6, 2.4, base = { 0, 23.7, 0 }, segments = 10, smooth = false, color = P.red },
    },
    S.around(5, F.beam({ 0, 20.9, 1.8 }, { 0, 23.7, 1.8 }, 0.12, P.charcoal)), { at = { 0, 0, 3.15 }, F.door(0, P.navy) },
    { at = { 0, 0, 2.85 }, F.arch(0, 8, 0.9, 1.6, P.darkGlass) }, { at = { 0, 0, 2.3 }, F.arch(0, 16.6, 0.9, 1.6, P.darkGlass) },
  }
end

function landmarks.windmill()
  local sail = { F.beam({ 0, 0, 0 }, { 0, 9.5, 0 }, 0.2, P.brown), S.box { { 2, 7, 0.1 }, at = { 1.1, 5.8, 0 }, color = P.white } }
  return {
    name = "Windmill",
    solids = {
      S.cylinder { 4.4, 14, top = 2.8, base = { 0, -2, 0 }, segments = 8, smooth = false, color = P.cream },
      S.dome { { 3.3, 3.6, 3.3 }, at = { 0, 12, 0 }, segments = 8, rings = 3, smooth = false, color = P.darkRed },
    },
    { at = { 0, 12.6, 4.2 }, rotation = { 0, 0, 30 }, S.around(4, sail, "z"), S.cylinder { 0.6, 2.4, axis = "z", at = { 0, 0, -0.8 }, segments = 6, color = P.brown } },
    { at = { 0, 0, 3.7 }, F.door(0, P.brown) }, S.around(4, { at = { 0, 0, 3.2 }, F.arch(0, 6.5, 1, 1.6, P.darkGlass) }),
  }
end

function landmarks.big_wheel()
  local radius, hub, cabins = 14, vec(0, 17.5, 0), 12
  local function rim(i, z) return hub + { math.sin(2 * math.pi * i / cabins) * radius, math.cos(2 * math.pi * i / cabins) * radius, z } end
  local design = {
    name = "BigWheel",
    solids = { S.cylinder { 1.3, 5, axis = "z", at = hub, segments = 8, color = P.red } },
    bounds = { S.cylinder { radius, 1.6, axis = "z", at = hub } },
  }
  for _, foot in ipairs { { -7, 0, 4 }, { 7, 0, 4 }, { -7, 0, -4 }, { 7, 0, -4 } } do
    table.insert(design.solids, S.limb { foot, hub + { 0, 0, foot[3] / 2 }, radius = 0.55, segments = 4, caps = "flat", smooth = false, color = P.teal })
  end
  for i = 1, cabins do
    local color = RAINBOW[i % #RAINBOW + 1]
    table.insert(design, {
      { nightGlow = 0.8, F.beam(hub, rim(i, 0), 0.18, P.white), F.beam(rim(i, 0), rim(i + 1, 0), 0.32, P.white),
        F.beam(hub:lerp(rim(i, 0), 0.6), hub:lerp(rim(i + 1, 0), 0.6), 0.18, P.yellow) },
      S.lathe { { 0.9, -2.7, color }, { 1.4, -1.7, P.darkGlass }, { 1.3, -0.8, color }, { 0, 0.1 }, at = rim(i, 0), segments = 6, smooth = false },
    })
  end
  return design
end

function landmarks.crane()
  local design = {
    name = "Crane",
    solids = {
      S.box { { 8, 1.2, 8 }, base = { 0, 9, 0 }, color = P.orange }, S.box { { 4, 3.6, 6 }, base = { 0, 10.2, -0.6 }, color = P.yellow },
      S.limb { { 0, 11, 2 }, { 0, 24, 17 }, radius = 0.9, tip = 0.4, segments = 4, caps = "flat", smooth = false, color = P.yellow },
    },
    { at = { 0, 0, -0.6 }, F.walls(4, 6, { all = F.glass(0, 12.6, 3, 1.3, true) }) },
    F.beam({ 0, 13, -2 }, { 0, 19, -1 }, 0.3, P.orange), F.beam({ 0, 19, -1 }, { 0, 24, 17 }, 0.08, P.charcoal),
    F.beam({ 0, 24, 17 }, { 0, 14, 17 }, 0.08, P.charcoal), S.box { { 0.9, 1.2, 0.6 }, at = { 0, 13.5, 17 }, color = P.red },
  }
  for _, foot in ipairs { { -3.4, 0, 3.4 }, { 3.4, 0, 3.4 }, { -3.4, 0, -3.4 }, { 3.4, 0, -3.4 } } do
    table.insert(design.solids, S.box { { 0.9, 9, 0.9 }, base = foot, color = P.orange })
  end
  return design
end

function landmarks.bandstand()
  local eight = { segments = 8, smooth = false }
  local design = {
    name = "Bandstand",
    solids = { S.cylinder(with(eight, { 5, 0.35, top = 4, base = { 0, 0, 0 }, color = P.stone })) },
    S.lathe(with(eight, { { 4.2, 3.6, P.white }, { 4.8, 4, P.red }, { 1.6, 5.4, P.red }, { 0.2, 7, P.gold }, { 0, 8 } })),
    bounds = { S.cone(with(eight, { 4.8, 2.6, base = { 0, 3.7, 0 } })) },
  }
  for i = 1, 8 do table.insert(design.solids, S.box { { 0.25, 3.4, 0.25 }, base = vec(0, 0.3, 3.7):turned(45 * i + 22.5), color = P.white }) end
  return design
end

-- Moored in the air; its origin is the bottom of the basket.
function landmarks.balloon()
  local envelope = S.lathe { { 1.2, 4, P.red }, { 3.6, 7, P.white }, { 5.4, 10, P.orange }, { 5.8, 12.5, P.yellow }, { 5, 15, P.white }, { 3, 17, P.red }, { 0, 17.8 }, smooth = false }
  return {
    name = "Balloon", solids = { envelope, S.box { { 1.6, 1.2, 1.6 }, base = { 0, 0, 0 }, taper = 1.2, color = P.wood } },
    S.around(4, F.beam({ 0.85, 1.2, 0.85 }, { 0.85, 4.2, 0.85 }, 0.05, P.darkBrown)),
  }
end

return landmarks
