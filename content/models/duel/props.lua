-- The small things of the duel, by name.

local S, P = require "lib/shapes", require "lib/palette"

local function sign(color, outline)
  return { glow = 1,
    S.cylinder { 0.36, 0.05, axis = "z", color = P.white, segments = 20 }, S.cylinder { 0.32, 0.07, axis = "z", color = color, segments = 20 },
    S.extrude(with(each(outline, function(p) return { p[1] / 160, p[2] / 160 } end), { depth = 0.1, color = P.white })) }
end

local props = {
  signs = each(require "ui/duel/commands", function(command) return sign(command.color, command.outline) end),

  crown = { color = P.gold, gloss = 1, glow = 0.5,
    S.cylinder { 0.16, 0.08, top = 0.175, open = true, twoSided = true },
    S.around(6, { S.cone { 0.055, 0.15, base = { 0, 0.03, 0.15 }, rotation = { 12, 0, 0 }, segments = 4 },
                  S.sphere { 0.026, at = { 0, 0.19, 0.168 }, color = P.neonPink, glow = 1, segments = 6 } }, "y") },

  -- Held at the origin, and pointing along +Z.
  pistol = { color = P.gold, gloss = 0.9, glow = 0.25,
    S.box { { 0.06, 0.2, 0.09 }, rotation = { 14, 0, 0 }, bevel = 0.015, color = P.darkRed },
    S.box { { 0.06, 0.1, 0.2 }, at = { 0, 0.13, 0.07 }, bevel = 0.015 }, S.cylinder { 0.06, 0.11, at = { 0, 0.13, 0.1 }, axis = "z", segments = 6 },
    S.cylinder { 0.03, 0.3, at = { 0, 0.15, 0.3 }, axis = "z", segments = 8 }, S.box { { 0.012, 0.04, 0.03 }, at = { 0, 0.19, 0.42 } },
    S.torus { 0.04, 0.008, at = { 0, 0.05, 0.09 }, axis = "x", sides = 4, segments = 8 } },

  -- It bulges along +Z.
  shield = { rotation = { 90, 0, 0 }, glow = 1,
    S.dome { { 1.15, 0.6, 1.15 }, color = "#4FA8FF", smooth = false, segments = 8, rings = 3, vary = 0.2 },
    S.torus { 1.15, 0.04, color = P.white, segments = 8, sides = 4 } },

  desk = { S.box { { 2, 0.85, 0.7 }, base = { 0, 0, 0 }, bevel = 0.04, color = P.slate }, S.box { { 2.3, 0.07, 0.85 }, base = { 0, 0.85, 0 }, color = P.steel } },
}

local rand = random(13)
props.forms = each(24, function(i)
  return S.box { { 0.4, 0.09, 0.5 }, base = { rand(-0.04, 0.04), 0.1 * (i - 1), 0 }, rotation = { 0, rand(-16, 16), 0 }, color = P.white, vary = 0.08 }
end)

return props
