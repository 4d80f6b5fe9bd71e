-- A bald head with its face, and the neck.

local S, P = require "lib/shapes", require "lib/palette"
local dye, skull = require "lib/people/dye", require "lib/people/skull"
local face = skull.face

local LASH, CAVITY = "#33222B", "#5A1F2B"

local function lashes(b)
  local arc = each(7, function(i)
    local angle = math.rad(-5 + 27 * i - 12)
    return { math.cos(angle) * 0.042, math.sin(angle) * 0.05, 0.005 }
  end)
  return {
    color = LASH, segments = 5, S.tube(with(arc, { radius = 0.002, tip = b.female and 0.006 or 0.0025 })),
    b.female and each(2, function(i)
      return S.limb { { -0.046 + 0.006 * i, 0.016 * i, 0.006 }, { -0.068 + 0.008 * i, 0.006 + 0.022 * i, 0.004 }, radius = 0.005, tip = 0.001 }
    end),
  }
end

local function eye(b)
  return {
    at = face(-0.08, 0.008, -0.003), rotation = { 0, -21, 0 }, part = "eye",
    S.ellipsoid { { 0.042, 0.05, 0.017 }, color = P.white, glow = 0.2, segments = 14 },
    S.ellipsoid { { 0.029, 0.035, 0.009 }, at = { 0.004, -0.002, 0.0115 }, color = dye.eye, glow = 0.2 },
    S.ellipsoid { { 0.019, 0.023, 0.006 }, at = { 0.005, -0.002, 0.0165 }, color = P.black, segments = 10 },
    S.ellipsoid { { 0.007, 0.007, 0.003 }, at = { -0.004, 0.011, 0.02 }, color = P.white, glow = 1, segments = 6 },
    lashes(b),
    S.lathe { { 0.98, 0, LASH }, { 1, 0.09, dye.shade }, { 0.9, 0.45, dye.shade }, { 0.62, 0.8, dye.shade }, { 0, 1 },
      at = { 0, 0.038, 0 }, scale = { 0.03, 0.018, 0.0175 }, part = "lid", color = LASH },
  }
end

local function brow(b)
  local thick = b.female and 0.0065 or 0.0095
  return S.loft { { face(-0.042, 0.083, 0.003), thick }, { face(-0.08, 0.092, 0.004), thick * 1.1 }, { face(-0.118, 0.08, 0.003), thick * 0.6 },
    steps = 3, segments = 6, color = dye.darkHair, part = "brow" }
end

-- Bands from the upper lip down. They are thin until the mouth opens.
local function mouth(b)
  local COLUMNS, lips = 10, b.female and dye.lipstick or dye.lips
  local depths, bands = { 0.002, 0.0065, 0.011, 0.019, 0.023, b.female and 0.031 or 0.027 }, { lips, P.white, CAVITY, P.coral, lips }
  local points, faces, colors = {}, {}, {}
  for column = 0, COLUMNS do
    local across = 2 * column / COLUMNS - 1
    for row, depth in ipairs(depths) do
      local y = -0.086 - (0.003 + depth) * (1 - across * across) ^ 0.75 + 0.0012 * (3 - row)
      points[#points + 1] = face(0.054 * across, y, 0.006)
      if column < COLUMNS and bands[row] then
        faces[#faces + 1], colors[#colors + 1] = { #points, #points + 1, #points + 1 + #depths, #points + #depths }, bands[row]
      end
    end
  end
  return S.faces { points = points, faces = faces, colors = colors, smooth = true, part = "mouth" }
end

local function nose(b)
  local size = b.female and 0.85 or 1
  return { part = "nose", color = dye.nose,
    S.loft { { face(0, 0.02, -0.007), 0.011 }, { face(0, -0.008, -0.001), 0.013 }, { face(0, -0.036, 0.006), 0.018 * size }, steps = 3, color = dye.skin },
    S.ellipsoid { { 0.031 * size, 0.024 * size, 0.027 * size }, at = face(0, -0.043, 0.008) } }
end

local function ear(b)
  return { at = { -0.2, -0.02, -0.005 }, rotation = { 0, 25, 6 }, part = "ear", color = dye.skin,
    S.ellipsoid { { 0.036, 0.047, 0.018 }, at = { -0.012, 0, 0 }, segments = b:round(12) },
    b.fine and S.ellipsoid { { 0.018, 0.027, 0.008 }, at = { -0.018, 0, 0.013 }, color = dye.lips, segments = 8 } }
end

-- The skin is one sheet, so that the cheeks can blush without a seam.
local function skin()
  local AROUND, DOWN, CHEEK = 28, 20, face(0.125, -0.062)
  local points, faces, colors = {}, {}, {}
  for column = 0, AROUND - 1 do
    for row = 0, DOWN do
      local point = skull.point(360 * column / AROUND, 180 * row / DOWN, 0)
      local rosy = math.max(0, 1 - (CHEEK - { math.abs(point[1]), point[2], point[3] }):length() / 0.06)
      points[#points + 1], colors[#colors + 1] = point, P.mix(dye.skin, dye.blush, rosy) .. dye.skin:sub(8)
      local beside = (column + 1) % AROUND * (DOWN + 1) + row + 1
      if row < DOWN then faces[#faces + 1] = { #points, #points + 1, beside + 1, beside } end
    end
  end
  return S.faces { points = points, faces = faces, pointColors = colors, smooth = true, part = "skull" }
end

local function distant_face()
  return {
    S.ellipsoid { skull.radii, color = dye.skin, segments = 10, rings = 6, rotation = { 0, 18, 0 } },
    { mirror = true, at = face(-0.078, 0.008, 0.002), rotation = { 0, -21, 0 },
      S.disc { { 0.04, 0.048 }, color = P.white, segments = 8, glow = 0.3 },
      S.disc { { 0.022, 0.028 }, at = { 0.005, 0, 0.004 }, color = P.black, segments = 6 },
      S.quad { { 0.075, 0.016 }, at = { 0, 0.075, -0.01 }, rotation = { -18, 0, 0 }, color = dye.darkHair } },
    S.sphere { 0.032, at = face(0, -0.043), color = dye.nose, segments = 5, rings = 3 },
    S.polygon { { -0.05, 0.01 }, { 0.05, 0.01 }, { 0.025, -0.016 }, { -0.025, -0.016 }, at = face(0, -0.1, 0.002),
      rotation = { 24, 0, 0 }, color = CAVITY },
  }
end

return function(b)
  return {
    S.limb { { 0, 1.2, 0 }, { 0, 1.34, 0 }, radius = 0.058 * b.girth, bone = "Neck", toBone = "Head", color = dye.skin,
      caps = "none", segments = b:round(12), part = "neck" },
    skull.on(b.fine and { skin(), nose(b), mouth(b), { mirror = true, eye(b), brow(b), ear(b) } } or distant_face()),
  }
end
