-- Giant wares that stand on shop roofs and say from afar what is sold below.

local S, P = require "lib/shapes", require "lib/palette"
local lettering = require "lib/lettering"

local emblems = {}

local function toy_block(letter, color, at, heading)
  return {
    at = at, rotation = { 0, heading, 0 }, S.box { 2.2, base = { 0, 0, 0 }, color = color },
    S.around(4, lettering { letter, height = 1.3, at = { 0, 1.1, 1.14 }, color = P.white }),
  }
end

emblems.blocks = {
  toy_block("A", P.red, { 1.3, 0, 0 }, 10), toy_block("C", P.leaf, { -1.3, 0, 0 }, -14), toy_block("T", P.blue, { 0, 2.2, 0 }, 24),
}

emblems.pizza = {
  rotation = { 0, 0, 12 },
  S.extrude { { 0, -0.3 }, { -2, 4.2 }, { 2, 4.2 }, depth = 0.4, color = P.yellow },
  S.tube { { -2, 4.2, 0 }, { 0, 4.6, 0 }, { 2, 4.2, 0 }, radius = 0.45, segments = 5, color = P.fawn },
  each({ { -0.8, 3.4 }, { 0.7, 3.1 }, { -0.1, 2.2 }, { 0.1, 1.1 } }, function(at)
    return S.around(2, S.disc { 0.38, segments = 7, at = { at[1], at[2], 0.24 }, color = P.red })
  end),
}

emblems.books = each({ P.teal, P.red, P.yellow }, function(color, i)
  return {
    at = { 0, i - 0.5, 0 }, rotation = { 0, 17 * i - 30, 0 },
    S.box { { 4.4, 1, 3 }, color = color }, S.box { { 4.5, 0.66, 2.9 }, at = { 0, 0, 0.12 }, color = P.white },
  }
end)

return emblems
