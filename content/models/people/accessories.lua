-- Spectacles and other extras, each a function of a build.

local S, P = require "lib/shapes", require "lib/palette"
local skull = require "lib/people/skull"
local face = skull.face

local function spectacles(color, lens)
  return skull.on { part = "specs", color = color, gloss = 0.6,
    S.limb { { -0.025, 0.022, 0.215 }, { 0.025, 0.022, 0.215 }, radius = 0.006, segments = 5 },
    { mirror = true, { at = { 0.084, 0.008, 0.207 }, rotation = { 0, 12, 0 }, lens },
      S.tube { { 0.142, 0.02, 0.195 }, { 0.195, 0.025, 0.11 }, { 0.212, 0.025, 0 }, radius = 0.006, segments = 4 } } }
end

local function rim(segments, more) return S.torus(with({ 0.061, 0.007, axis = "z", segments = segments, sides = 5 }, more)) end

local accessories = {}

function accessories.glasses(b) return spectacles(P.darkBrown, rim(b:round(16))) end
function accessories.frames() return spectacles(P.red, S.torus { 0.066, 0.01, axis = "z", segments = 6, sides = 4, scale = { 1, 0.85, 1 } }) end

function accessories.shades()
  return spectacles(P.black, S.box { { 0.125, 0.09, 0.014 }, bevel = 0.006, rotation = { 0, 0, 180 }, taper = { 0.75, 1 }, gloss = 1 })
end

function accessories.scarf(b)
  return { color = P.red, S.torus { 0.09, 0.042, at = { 0, 1.245, 0.005 }, bone = "Neck", segments = b:round(14), sides = b:round(8) },
    b:strip(0.04, P.red, { { 0.06, 1.22, 0.036 }, { 0.07, 1.15, 0.04 }, { 0.075, 1.06, 0.042 }, { 0.08, 0.98, 0.042 } }),
    b:strip(0.042, P.cream, { { 0.08, 0.98, 0.042 }, { 0.08, 0.955, 0.042 } }) }
end

function accessories.headphones()
  return skull.on { color = P.purple,
    S.tube(with({ radius = 0.016, segments = 6 }, each(9, function(i) return skull.point(90, 22.5 * (i - 5), 0.058) end))),
    { mirror = true, S.cylinder { 0.075, 0.065, axis = "x", bevel = 0.02, at = { 0.24, -0.02, 0 } },
      S.cylinder { 0.042, 0.02, axis = "x", at = { 0.272, -0.02, 0 }, color = P.white } } }
end

function accessories.clown_nose() return skull.on(S.sphere { 0.05, at = face(0, -0.04, 0.022), color = P.red, gloss = 0.8, part = "nose" }) end

function accessories.eye_patch()
  return skull.on { color = P.black, part = "specs",
    S.ellipsoid { { 0.06, 0.062, 0.024 }, at = face(0.082, 0.008, 0.012), rotation = { 0, 21, 0 } },
    S.torus { 0.203, 0.007, at = { 0, 0.058, 0 }, rotation = { 0, 0, -24 }, scale = { 1, 1, 0.93 }, segments = 24, sides = 4 } }
end

function accessories.bow_tie()
  return { at = { 0, 1.21, 0.125 }, bone = "Chest", part = "trunk", color = P.yellow, S.sphere { 0.02, segments = 8 },
    S.cone { 0.042, 0.085, axis = "x", at = { -0.04, 0, 0 }, scale = { 1, 1, 0.4 }, mirror = true, segments = 8 } }
end

function accessories.backpack(b)
  return { part = "trunk", bone = "Chest", color = P.orange,
    S.box { { 0.27, 0.32, 0.15 }, at = { 0, 1.02, -0.205 }, bevel = 0.05, segments = b.fine and 2 or 1 },
    S.box { { 0.19, 0.12, 0.05 }, at = { 0, 0.96, -0.285 }, bevel = 0.02, color = P.brown },
    { mirror = true, b:strip(0.026, P.brown, { { 0.13, 0.96, 0.016 }, { 0.11, 1.05, 0.018 }, { 0.105, 1.15, 0.018 }, { 0.1, 1.205, 0.018 }, { 0.1, 1.235, 0.018 } }) } }
end

function accessories.swim_ring()
  return { at = { 0, 0.8, 0.01 }, part = "trunk", bone = "Pelvis", color = P.yellow, gloss = 0.6,
    S.torus { 0.235, 0.07, scale = { 1, 1, 0.9 }, segments = 18 },
    S.limb { { 0, 0.02, 0.23 }, { 0, 0.15, 0.27 }, radius = 0.045 }, S.sphere { 0.066, at = { 0, 0.18, 0.28 } },
    S.ellipsoid { { 0.04, 0.016, 0.05 }, at = { 0, 0.165, 0.35 }, color = P.orange, segments = 8 },
    S.sphere { 0.011, at = { 0.036, 0.205, 0.325 }, color = P.black, mirror = true, segments = 6 } }
end

return accessories
