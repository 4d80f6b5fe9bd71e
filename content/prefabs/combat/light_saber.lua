local S, P = require "lib/shapes", require "lib/palette"

return object "Light Saber" {
  MeshRenderer { mesh = {
    S.cylinder { 0.04, 0.3, base = { 0, 0, 0 }, segments = 6, color = P.steel, gloss = 0.8 },
    S.limb { { 0, 0.3, 0 }, { 0, 1.5, 0 }, radius = 0.045, color = P.neonGreen, glow = 1 },
  } },
}
