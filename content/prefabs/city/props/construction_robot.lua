-- The rest of the future is not finished. Whoever strays from its middle is met by a robot that says so.
local S, P, N = require "lib/shapes", require "lib/palette", require "lib/city/neon"

local REACH = 178

local robot = {
  S.box { { 1.5, 1.5, 1 }, at = { 0, 0.6, 0 }, bevel = 0.2, color = P.orange }, S.box { { 1.1, 0.75, 0.9 }, at = { 0, 1.85, 0 }, bevel = 0.15, color = N.pearl },
  S.dome { { 0.68, 0.5, 0.62 }, at = { 0, 2.2, 0 }, color = P.yellow }, S.box { { 1.4, 0.07, 1.5 }, at = { 0, 2.2, 0.1 }, color = P.yellow },
  S.cylinder { 0.22, 200, base = { 0, -200, 0 }, segments = 6, color = P.steel },
  { at = { 0, 0, 0.7 }, N.sign("NOT BUILT YET", 0.6, 0.36, N.amber) },
  { mirror = true,
    S.quad { { 0.22, 0.16 }, at = { -0.24, 1.88, 0.46 }, color = N.blue, glow = 1 },
    S.tube { { -0.75, 1.1, 0 }, { -1.7, 1.5, 0.3 }, { -2, 1.1, 0.9 }, radius = 0.14, color = P.steel, segments = 5 },
    S.limb { { -2, 1.1, 0.9 }, { -2.3, 2.3, 0.9 }, radius = 0.09, color = P.red, glow = 1, segments = 5 } },
}
local tracks = {
  S.cylinder { 0.9, 1, top = 0.35, base = { 0, 0, 0 }, color = P.yellow, segments = 8 },
  S.box { { 0.6, 0.6, 2.2 }, base = { -0.9, 0, 0 }, bevel = 0.2, color = P.charcoal, mirror = true },
}

return object "Building Site" {
  object "Area" {
    scale = 2 * REACH,
    DevelopingArea { developper = ref "../Robot", topArm = ref "../Robot/Top", buttomArm = ref "../Tracks", lookTarget = ref ".", distance = 5, speed = 3 },
  },
  object "Robot" { at = { -30, 2, -170 }, object "Top" { at = { 0, 2, 0 }, Model { robot, castShadows = false, drawDistance = 200 } } },
  object "Tracks" { Model { tracks } },
}
