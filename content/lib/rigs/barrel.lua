-- An animal's trunk, and markings that lie on it and bend with it. It is made from rows of
-- { z, the height of its middle, half its width, half its depth, bone }, tail first.

local S, vec = require "lib/shapes", require "lib/vec"

local LIFT = 0.001  -- metres that a marking stands off the skin

return function(rows)
  local barrel = {}

  function barrel.skin(style)
    return S.loft(with(with({ segments = 14, along = { 0, 0, 1 } }, style), each(rows, function(row)
      return { { 0, row[2], row[1] }, { row[3], row[4] }, row[5] }
    end)))
  end

  -- The point on the left flank at `z`, `degrees` round from the spine, and the bones' weights there.
  function barrel.point(z, degrees)
    local index = 1
    while index < #rows - 1 and rows[index + 1][1] < z do index = index + 1 end
    local a, b, angle = rows[index], rows[index + 1], math.rad(degrees)
    local t = math.max(0, math.min(1, (z - a[1]) / (b[1] - a[1])))
    local function mixed(i) return a[i] + (b[i] - a[i]) * t end
    local weights = a[5] == b[5] and { [a[5]] = 1 } or { [a[5]] = 1 - t, [b[5]] = t }
    return vec(-(mixed(3) + LIFT) * math.sin(angle), mixed(2) + (mixed(4) + LIFT) * math.cos(angle), z), weights
  end

  function barrel.spot(z, degrees, radius, color, sides)
    local centre, weights = barrel.point(z, degrees)
    local round = barrel.point(z, degrees + 1) - centre
    local out = round:cross(barrel.point(z + 0.01, degrees) - centre):unit()
    if out.x > 0 then out = -out end
    return S.loft { { centre - out * radius / 2, radius, weights = weights }, { centre, radius },
                    caps = "flat", segments = sides or 6, color = color }
  end

  -- A band down the flank between two angles, which comes to a point and drifts by `slant` metres.
  function barrel.stripe(z, from, to, width, slant, color)
    local STEPS = 6
    return S.loft(with({ color = color, segments = 4, caps = "none" }, each(STEPS + 1, function(i)
      local t = (i - 1) / STEPS
      local at, weights = barrel.point(z + slant * t * t, from + (to - from) * t)
      return { at, { width * (1 - t ^ 2), 0.008 }, weights = weights }
    end)))
  end

  return barrel
end
