-- A white five-pointed star a metre across.
local S = require "lib/shapes"

local points = each(10, function(i)
  local angle, radius = i * math.pi / 5, i % 2 == 0 and 0.5 or 0.22
  return { radius * math.sin(angle), radius * math.cos(angle) }
end)

-- Three of them, crossed, so that it is a star from every side.
return each({ "front", "right", "up" }, function(facing)
  return S.polygon(with(points, { facing = facing, twoSided = true, color = "#FFFFFF", glow = 0.9 }))
end)
