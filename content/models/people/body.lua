-- The parts of a body in its underwear, each a function of a build. Clothes hide whole parts.

local S, P = require "lib/shapes", require "lib/palette"
local dye, rig = require "lib/people/dye", require "lib/people/rig"

local body = { Head = require "models/people/head" }

function body.Chest(b)
  return {
    b:trunk { 0.96, 1.24, color = dye.skin, bands = b.female and { { 0.975, P.white }, { 0.995, dye.underwear }, { 1.13, dye.skin } } },
    b.female and { mirror = true, each({ 1, -1 }, function(facing)
      return b:strip(0, dye.underwear, { { 0.085, 1.12, 0.016 }, { 0.088, 1.15, 0.014 }, { 0.09, 1.2, 0.014 }, { 0.09, 1.225, 0.014 } }, facing)
    end) },
  }
end

function body.Stomach(b)
  return { b:trunk { 0.8, 0.96, color = dye.skin }, b.fine and b:pin(0, 0.87, -0.003, S.sphere { 0.009, color = dye.lips, segments = 6 }) }
end

function body.Hips(b)
  return {
    b:trunk { 0.61, 0.81, pad = 0.003, caps = "flat", color = dye.underwear, bands = { { 0.78, P.white } } },
    b:legs { 0, b.female and 0.17 or 0.28, pad = 0.007, color = dye.underwear },
  }
end

function body.Arms(b, from)
  return {
    (from or 0) < 1 and b:arms { from or 0, 1, color = dye.skin },
    each({ "Left", "Right" }, function(side)
      return { at = rig.at[side .. "Hand"], bone = side .. "Hand", part = side .. "Arm", color = dye.skin, scale = { side == "Left" and 1 or -1, 1, 1 },
        S.ellipsoid { { 0.038, 0.062, 0.052 }, at = { 0, -0.04, 0.002 }, segments = b:round(12), rings = b.fine and 6 or 3 },
        b.fine and S.limb { { 0.008, -0.02, 0.03 }, { 0.02, -0.05, 0.066 }, radius = 0.019, tip = 0.016 } }
    end),
  }
end

function body.Legs(b, from) return b:legs { from or 0, 1, color = dye.skin } end

function body.Feet()
  return { mirror = true, bone = "LeftFoot", color = dye.skin,
    S.loft { { { -0.095, 0.05, -0.015 }, 0.05 }, { { -0.097, 0.04, 0.06 }, { 0.056, 0.04 } }, { { -0.1, 0.028, 0.12 }, { 0.056, 0.028 } },
      along = { 0, 0, 1 }, segments = 10 } }
end

return body
