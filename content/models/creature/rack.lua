-- The shape of the antlers, in a given style and with whatever `ornament(point)` puts on each point.

local S = require "lib/shapes"

local BRANCHES = {
  { { -0.045, 0.12, 0.03 }, { -0.1, 0.23, -0.005 }, { -0.21, 0.33, -0.06 }, { -0.3, 0.45, -0.075 },
    { -0.32, 0.57, -0.03 }, { -0.27, 0.67, 0.04 }, radius = 0.031 },
  { { -0.08, 0.2, 0.005 }, { -0.11, 0.235, 0.1 }, { -0.115, 0.32, 0.17 }, radius = 0.021 },
  { { -0.18, 0.305, -0.045 }, { -0.17, 0.38, 0.04 }, { -0.135, 0.47, 0.08 }, radius = 0.021 },
  { { -0.275, 0.41, -0.072 }, { -0.37, 0.44, -0.03 }, { -0.45, 0.53, 0.01 }, radius = 0.019 },
  { { -0.312, 0.5, -0.062 }, { -0.25, 0.55, -0.13 }, { -0.2, 0.64, -0.16 }, radius = 0.017 },
}

return function(style, ornament)
  return { with(style, {
    mirror = true, segments = 6, scale = 1.12,
    S.cylinder { 0.038, 0.024, at = { -0.052, 0.145, 0.025 }, rotation = { -10, 0, 22 } },
    each(BRANCHES, function(branch)
      return { S.tube(with(branch, { tip = 0.007, steps = 2 })), ornament(branch[#branch]) }
    end),
  }) }
end
