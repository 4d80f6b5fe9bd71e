-- The tiger's head, about its own middle.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local pieces = require "models/creature/skin_pieces"

local COAT, PALE, INK = P.orange, P.white, P.black
local SKULL = vec(0.215, 0.185, 0.19)

-- A stripe over the left of the skull, through points given as { degrees round from the nose, degrees up }.
local function mark(radius, ...)
  return S.tube(with({ radius = radius, tip = 0.004, color = INK, segments = 4, steps = 2 }, each({ ... }, function(angles)
    local up = math.rad(angles[2])
    return vec(0, math.sin(up), math.cos(up)):turned(-angles[1]) * SKULL * 0.985
  end)))
end

return {
  bone = "Head", color = COAT,
  S.ellipsoid { SKULL, segments = 16 },
  S.limb { { 0, 0.02, 0.12 }, { 0, -0.02, 0.225 }, radius = { 0.055, 0.045 }, tip = { 0.048, 0.036 } },
  S.extrude { { -0.04, 0.02 }, { 0.04, 0.02 }, { 0, -0.028 }, depth = 0.04, bevel = 0.008, at = { 0, -0.022, 0.255 }, color = P.coral },
  S.ellipsoid { { 0.062, 0.04, 0.07 }, at = { 0, -0.128, 0.17 }, color = PALE },
  { mirror = true,
    S.ellipsoid { { 0.066, 0.054, 0.07 }, at = { -0.048, -0.068, 0.2 }, color = PALE },
    S.cone { 0.011, 0.05, at = { -0.052, -0.132, 0.228 }, rotation = { 180, 0, 0 }, color = P.cream, segments = 5 },
    each(3, function(i)
      return {
        S.limb { { -0.09, -0.065, 0.23 }, { -0.26, -0.14 + 0.04 * i, 0.22 }, radius = 0.003, color = PALE, segments = 3 },
        S.limb { { -0.12, -0.04, 0.03 }, { -0.32 + 0.035 * i, 0.02 - 0.065 * i, 0.01 }, radius = 0.075, tip = 0.008, color = PALE },
      }
    end),
    S.ellipsoid { { 0.056, 0.05, 0.025 }, at = { -0.087, 0.052, 0.148 }, rotation = { -14, -26, 0 }, color = PALE },
    pieces.eye({ at = { -0.088, 0.046, 0.165 }, rotation = { 0, -24, -10 } }, P.yellow, COAT),
    pieces.round_ear({ at = { -0.15, 0.165, -0.01 }, rotation = { 0, -18, 0 } }, 0.068, INK, PALE),
    mark(0.013, { 0, 38 }, { 14, 40 }, { 30, 39 }), mark(0.014, { 0, 53 }, { 24, 54 }, { 50, 50 }),
    mark(0.015, { 0, 70 }, { 40, 69 }, { 70, 60 }), mark(0.015, { 85, 22 }, { 65, 14 }, { 46, 8 }),
    mark(0.015, { 100, 42 }, { 78, 34 }, { 56, 28 }), mark(0.016, { 180, 62 }, { 145, 50 }, { 120, 25 }),
    mark(0.016, { 180, 38 }, { 155, 28 }, { 138, 8 }) },
}
