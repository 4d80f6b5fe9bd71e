-- What the duel's cut-scenes share: their speakers, marks and effects.

local layers, P, vec = require "lib/effects/layers", require "lib/palette", require "lib/vec"

return {
  KING = { color = P.neonBlue, voice = { "endings/king_1", "endings/king_2" } },
  DOG = { color = P.peach, voice = "endings/bark_twice" },

  LEFT = vec(-1.5, 0, 0), RIGHT = vec(1.5, 0, 0), THRONE = vec(0, 0.5, 8), DOOR = vec(-8.2, 0, 0), CORNER = vec(-4.2, 0, 2.4),
  EAST = { 0, 90, 0 }, WEST = { 0, -90, 0 }, SOUTH = { 0, 180, 0 },

  dust = { layers.puffs { realTime = true, burst = 22, speed = { 3, 7 } }, layers.ground_ring { realTime = true, size = 7 } },
  blow = { layers.flash { realTime = true }, layers.sparks { realTime = true, burst = 40, spread = 180 }, layers.ring { realTime = true } },
}
