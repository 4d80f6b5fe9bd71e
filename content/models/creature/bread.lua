-- A tin loaf with its first slice gone, about its own middle. Two chains of bones run out to its ends.

local S, P = require "lib/shapes", require "lib/palette"

local SIDE, CRUST, CRUMB = "#E2A857", "#B4652B", "#FCEFCB"
local LINK, LINKS = 0.2, 3  -- metres between bones, and bones each way
local HALF = LINK * LINKS

local bones = { { name = "Loaf", at = { 0, 0, 0 } } }
for chain, way in pairs { Front = 1, Back = -1 } do
  for i = 0, LINKS do
    bones[#bones + 1] = { name = chain .. i, parent = i == 0 and "Loaf" or chain .. i - 1, at = { 0, 0, way * i * LINK } }
  end
end

local function weights_at(z)
  local chain, place = z < 0 and "Back" or "Front", math.min(math.abs(z) / LINK, LINKS)
  local link, t = math.floor(place + 0.5), (place + 0.5) % 1
  if link == 0 then return { [chain .. 0] = t, [(z < 0 and "Front" or "Back") .. 0] = 1 - t } end
  return { [chain .. link - 1] = 1 - t, [chain .. link] = t }
end

local SECTIONS = 24
local function lengthwise(style, y, radius_at)
  return S.loft(with(with({ along = { 0, 0, 1 }, caps = "flat", segments = 16 }, style), each(SECTIONS + 1, function(i)
    local z = HALF * (2 * (i - 1) / SECTIONS - 1)
    local heel = i == 1 and 0.8 or i == 2 and 0.95 or 1
    local radius = radius_at(z)
    local overhang = i == 1 and 0.1 * y or 0  -- the two heels must not lie in one plane
    return { { 0, y, z - overhang }, { radius[1] * heel, radius[2] * heel }, weights = weights_at(z) }
  end)))
end

local function cut_face(y, radius, square)
  return S.loft { { { 0, y, HALF - 0.02 }, radius, weights = weights_at(HALF) }, { { 0, y, HALF + 0.004 }, radius },
                  caps = "flat", square = square, segments = 16, color = CRUMB, glow = 0.15 }
end

-- The top rises in three humps.
local function risen(z) return { 0.32, 0.16 + 0.055 * math.abs(math.cos(math.pi * z / (2 * LINK))) ^ 0.7 } end

local rand = random(3)

return {
  bones = bones,
  lengthwise({ color = SIDE, square = 0.85 }, -0.08, function() return { 0.265, 0.23 } end),
  lengthwise({ color = CRUST, belly = SIDE, bellyLine = -0.2, square = 0.2, gloss = 0.25 }, 0.15, risen),
  cut_face(-0.08, { 0.24, 0.205 }, 0.85),
  cut_face(0.15, { 0.293, 0.136 }, 0.2),
  each(14, function(i)
    local at = { rand(-0.2, 0.2), -0.26 + 0.035 * i, HALF + 0.004 }
    return S.loft { { at, rand(0.008, 0.017), weights = weights_at(HALF) }, { { at[1], at[2], at[3] + 0.002 }, 0.008 },
                    caps = "flat", segments = 6, color = P.sand }
  end),
  each(3, function(i)
    local z = (i - 2) * 2 * LINK
    return S.loft(with({ color = P.butter, steps = 2 }, each(5, function(j)
      local x, along = 0.1 * (j - 3), z + 0.03 * (j - 3)
      local y = 0.15 + risen(along)[2] * math.sqrt(1 - (x / 0.345) ^ 2)
      return { { x, y, along }, { 0.034 - 0.013 * math.abs(j - 3), 0.012 }, weights = weights_at(along) }
    end)))
  end),
}
