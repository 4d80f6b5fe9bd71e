-- The far larger city that rings the future's.
local S, N = require "lib/shapes", require "lib/city/neon"

local rand = random(3)
return object "Skyline" { MeshRenderer { castShadows = false, mesh = each(54, function(i)
  local side, height, color = rand(22, 40), rand(110, 300), rand { N.blue, N.pink, N.amber, N.violet }
  local bearing = i * 360 / 54
  local across_the_bay = math.abs(bearing - 180) < 50
  return { rotation = { 0, bearing, 0 }, { at = { 0, -5, across_the_bay and rand(600, 750) or rand(320, 470) }, rotation = { 0, 180, 0 },
    S.box { { side, height, side }, base = { 0, 0, 0 }, color = N.ink }, S.box { { side, side, side }, base = { 0, height, 0 }, taper = { rand(0, 1), 0.1 }, color = color, fade = N.ink, glow = 0.7 },
    { at = { 0, 0, side / 2 + 1 }, N.windows(side - 2, 50, height, 16, color) },
  } }
end) } }
