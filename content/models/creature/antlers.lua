-- A ten-point rack, about the Head bone.

local S, P = require "lib/shapes", require "lib/palette"

local function tine(radius, ...) return S.tube { radius = radius, tip = 0.005, steps = 2, ... } end

return {
  color = P.bone, mirror = true, segments = 6,
  S.cylinder { 0.034, 0.024, at = { -0.052, 0.142, 0.025 }, rotation = { -10, 0, 22 }, color = P.tan },
  S.tube { { -0.045, 0.12, 0.03 }, { -0.1, 0.23, -0.005 }, { -0.21, 0.34, -0.06 }, { -0.29, 0.48, -0.075 },
           { -0.3, 0.61, -0.03 }, { -0.25, 0.72, 0.04 }, radius = 0.027, tip = 0.008, steps = 2 },
  tine(0.018, { -0.08, 0.2, 0.005 }, { -0.11, 0.235, 0.1 }, { -0.115, 0.32, 0.17 }),
  tine(0.018, { -0.18, 0.31, -0.045 }, { -0.17, 0.39, 0.04 }, { -0.135, 0.49, 0.08 }),
  tine(0.016, { -0.265, 0.43, -0.072 }, { -0.36, 0.47, -0.03 }, { -0.43, 0.57, 0.01 }),
  tine(0.014, { -0.295, 0.53, -0.065 }, { -0.23, 0.59, -0.12 }, { -0.18, 0.68, -0.14 }),
}
