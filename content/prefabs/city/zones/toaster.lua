-- A toaster with room for a deer.
local S, P, zone = require "lib/shapes", require "lib/palette", require "lib/city/zone"

local body = {
  at = { 0, 0, -4 },
  S.box { { 7, 4.2, 4 }, base = { 0, 0.3, 0 }, bevel = 0.7, segments = 3, color = P.steel, gloss = 0.9 },
  S.box { { 7.2, 0.7, 4.2 }, base = { 0, 0, 0 }, bevel = 0.2, color = P.red },
  S.row(2, { 0, 0, 1.4 }, S.box { { 5, 0.1, 0.8 }, at = { 0, 4.48, 0 }, color = P.black }),
  S.box { { 0.3, 2.4, 0.1 }, at = { 2.2, 2.4, 2 }, color = P.charcoal },
  S.cylinder { 0.55, 0.3, at = { -2.1, 1.7, 2.05 }, axis = "z", color = P.red },
  S.tube { { -3.5, 0.5, -1 }, { -4.8, 0.15, -0.5 }, { -5.5, 0.15, 1.5 }, { -6.8, 0.15, 0.5 }, radius = 0.13, steps = 3, color = P.charcoal },
  zone.sign("BREAD", { -0.3, 3.1, 1.9 }, P.red, 0.55),
}

return object "Toaster" {
  Model { body }, BoxCollider { size = { 7, 4.5, 4 }, center = { 0, 2.25, -4 } },
  object "Lever" { at = { 2.2, 3.3, -1.75 }, Model { S.box { { 1.2, 0.35, 0.6 }, bevel = 0.12, color = P.black } } },
  zone.ring("Bread", { 0, 0, 2.5 }, P.peach),
}
