-- A shrimp of the oldest seas, 4 m long, that rows itself along with a row of flaps on each side.

local S, P = require "lib/shapes", require "lib/palette"

local FLAPS = 7
local function girth(i) return 0.42 - 0.04 * i end
local function flap_at(i) return { -girth(i), 0, 1.1 - 0.36 * i } end

local bones = S.mirror_bones(with({
  { name = "Trunk", at = { 0, 0, 0 } },
  { name = "LeftFeeler", parent = "Trunk", at = { -0.16, -0.05, 1.5 } },
}, each(FLAPS, function(i) return { name = "LeftFlap" .. i, parent = "Trunk", at = flap_at(i) } end)))

local body = {
  bones = bones, color = P.coral, gloss = 0.5,
  S.ellipsoid { { 0.38, 0.24, 0.5 }, at = { 0, 0, 1.2 }, color = P.red, segments = 10 },
  each(FLAPS, function(i)
    return S.ellipsoid { { girth(i) + 0.04, 0.24 - 0.015 * i, 0.3 }, at = { 0, 0, flap_at(i)[3] }, color = i % 2 == 0 and P.red or P.coral, segments = 8, rings = 4 }
  end),
  { mirror = true,
    each(FLAPS, function(i)
      return { at = flap_at(i), bone = "LeftFlap" .. i,
               S.ellipsoid { { 0.5 - 0.03 * i, 0.03, 0.2 }, at = { -0.3, 0, -0.08 }, rotation = { 0, -18, 0 }, color = P.peach, segments = 6, rings = 3 } }
    end),
    each(2, function(i)
      return { at = { 0, 0.05, -1.5 }, rotation = { 20, 30 * i - 12, 0 }, S.ellipsoid { { 0.12, 0.03, 0.42 }, at = { 0, 0, -0.38 }, color = P.peach, segments = 6, rings = 3 } }
    end),
    S.limb { { -0.2, 0.1, 1.35 }, { -0.52, 0.36, 1.42 }, radius = 0.05, segments = 5 },
    S.sphere { 0.15, at = { -0.56, 0.4, 1.43 }, color = P.black, gloss = 1, segments = 8 },
    { bone = "LeftFeeler",
      S.tube { { -0.16, -0.05, 1.5 }, { -0.22, 0.08, 2 }, { -0.22, -0.15, 2.35 }, { -0.2, -0.5, 2.25 }, { -0.18, -0.55, 2 }, radius = 0.1, tip = 0.025, steps = 2, segments = 6 },
      each(3, function(i) return S.cone { 0.03, 0.2, at = { -0.21, -0.14, 1.6 + 0.17 * i }, rotation = { 180, 0, 0 }, color = P.cream, segments = 4 } end) } },
}

return { body = body, flaps = FLAPS }
