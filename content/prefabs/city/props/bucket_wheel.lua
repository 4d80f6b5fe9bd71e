-- The excavator that has been sent to mend a pothole.
local S, P, F = require "lib/shapes", require "lib/palette", require "lib/city/facade"

local RADIUS = 3.6
local HUB, PIVOT, MAST = { 0, RADIUS + 0.9, 5 }, { 0, 4, -3 }, { 0, 13, -3.5 }

local wheel = {
  color = P.iron, S.torus { RADIUS - 0.5, 0.25, axis = "x", sides = 4 }, S.cylinder { 0.7, 1.4, axis = "x", color = P.red, segments = 8 },
  S.around(10, { F.beam({ 0, 0, 0 }, { 0, RADIUS, 0 }, 0.12, P.yellow),
    S.extrude { { -0.6, 0.8 }, { -0.6, -0.3 }, { 0.5, -0.3 }, { 0.5, 0.2 }, axis = "x", depth = 1.3, at = { 0, RADIUS, 0 }, color = P.steel } }, "x"),
}

local machine = require("lib/city/structure").building {
  name = "Bucket Wheel", durability = 3,
  solids = {
    S.box { { 1.8, 1.6, 7.5 }, base = { -2.4, 0, -4 }, bevel = 0.5, color = P.charcoal }, S.box { { 1.8, 1.6, 7.5 }, base = { 2.4, 0, -4 }, bevel = 0.5, color = P.charcoal },
    S.box { { 5.4, 3, 6.5 }, base = { 0, 1.6, -4.5 }, color = P.yellow }, S.box { { 2, 2, 2 }, base = { 1.6, 4.6, -2.6 }, color = P.orange },
  },
  bounds = { S.cylinder { RADIUS, 1.3, axis = "x", at = HUB, segments = 8 } },
  S.box { { 2.1, 0.9, 1.7 }, at = { 1.6, 5.8, -2.4 }, color = P.darkGlass, nightGlow = 1 },
  S.disc { 1.6, facing = "up", at = { 0, 0.1, HUB[3] }, color = P.darkBrown, segments = 7 },
  { mirror = true,
    F.beam({ -1, PIVOT[2], PIVOT[3] }, { -1, HUB[2], HUB[3] }, 0.35, P.yellow), F.beam({ -1, 4.6, -5 }, MAST, 0.25, P.yellow),
    F.beam(MAST, { -1, HUB[2], HUB[3] }, 0.06, P.charcoal), F.beam(MAST, { -2, 4.6, -7.6 }, 0.06, P.charcoal),
    S.row(4, { 0, 0, 1.6 }, S.disc { 0.5, at = { -3.32, 0.8, -4 }, facing = "left", color = P.steel, segments = 6 }) },
}

return with(machine, {
  object "Wheel" { at = HUB, Model { wheel }, BucketWheelRotation {} },
  object "Spoil" { at = { 0, 0.3, HUB[3] }, require("lib/particles").puffs { looping = true, burst = 0, rate = 3, size = { 0.8, 1.5 }, colors = { P.tan } } },
})
