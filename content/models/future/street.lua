-- Designs of what stands in the future's streets.
local S, P, N = require "lib/shapes", require "lib/palette", require "lib/city/neon"

local street = {}

function street.lamp()
  return {
    name = "Lamp", seen = 85, slender = true, solids = { S.cylinder { 0.22, 6, top = 0.08, base = { 0, 0, 0 }, segments = 4, color = N.pearl } },
    S.cylinder { 0.17, 2.2, base = { 0, 3, 0 }, segments = 4, open = true, color = N.blue, glow = 1 },
    S.torus { 0.8, 0.09, at = { 0, 6.2, 0 }, segments = 8, sides = 3, color = P.lighter(N.blue, 0.5), glow = 1 },
  }
end

-- Nobody alive has seen a tree, so this is a guess. Takes the colour of its `leaves`.
function street.tree(o)
  local function crystal(radius, at, turn)
    return S.lathe { { 0, -1.1 * radius }, { radius, 0 }, { 0, 1.5 * radius }, at = at, rotation = { 0, 0, turn }, segments = 5, smooth = false,
                     color = P.lighter(o.leaves, 0.3), fade = P.mix(o.leaves, N.ink, 0.6), vary = 0.1, glow = 0.75 }
  end
  local crown = crystal(1.7, { 0, 4.4, 0 }, 0)
  return {
    name = "Tree", seen = 240, solids = { S.cylinder { 0.3, 3.6, top = 0.12, base = { 0, -0.6, 0 }, segments = 4, color = N.pearl }, crown },
    crystal(0.8, { 1.5, 3.3, 0.3 }, -35), crystal(0.7, { -1.4, 3.1, -0.4 }, 35),
  }
end

-- text, light
function street.advert(o)
  local sign = N.sign(o.text, 5, 0.8, o.light)
  return {
    name = "Billboard", seen = 85, solids = { S.box { { 0.5, 4.2, 0.5 }, base = { 0, 0, 0 }, color = N.steel } },
    bounds = { S.box { { 0.84 * (#o.text + 1), 1.7, 1 }, at = { 0, 5, 0 } } }, sign, { rotation = { 0, 180, 0 }, sign },
  }
end

function street.bollard()
  return {
    name = "Bollard", solids = { S.cylinder { 0.28, 0.9, top = 0.2, base = { 0, 0, 0 }, segments = 6, color = N.pearl } },
    S.dome { 0.22, at = { 0, 0.9, 0 }, segments = 6, rings = 2, color = N.pink, glow = 1 },
  }
end

return street
