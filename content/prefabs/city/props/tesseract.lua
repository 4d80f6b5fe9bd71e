-- The future's public sculpture, which has one more dimension than its plinth.
local S, P, N = require "lib/shapes", require "lib/palette", require "lib/city/neon"

local SIZE, HEIGHT = 4.5, 8
local COLORS = { N.pink, N.blue, N.blue, N.amber }
local PLINTH = S.cylinder { 3, 0.8, top = 2.2, base = { 0, 0, 0 }, color = N.steel }

return object "Tesseract" {
  Model { { PLINTH, N.hoop(2.7, 0.5, N.blue, 0.2), S.sphere { 0.7, at = { 0, HEIGHT, 0 }, color = P.white, glow = 1, segments = 8 } } },
  MeshCollider { mesh = PLINTH, convex = true },
  -- Its middle is projected twice its size to the east of this, so the prefab must not be turned.
  object "Projector" {
    at = { -2 * SIZE, HEIGHT, 0 },
    HyperCubeProjector { parent = ref "..", k = SIZE, Lines = each(32, function(i) return ref("Edge " .. i) end) },
    each(32, function(i) return object("Edge " .. i) { LineRenderer { width = 0.18, color = COLORS[(i - 1) // 8 + 1], glow = 1, shape = "Square" } } end),
  },
}
