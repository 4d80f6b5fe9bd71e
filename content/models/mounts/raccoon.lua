-- A stout raccoon, with a leaf on its head for working magic.
local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local A = require "models/enemies/anatomy"

local rig = require("lib/rigs/quadruped").rig { leg = 0.65, length = 0.8, width = 0.44, back = 0.8, neck = vec(0, 0.15, 0.3), head = 0.4, tail = vec(0, 0.15, -0.45) }
local at = rig.at

local tail = each(8, function(i)
  return { at.Tail + vec(0, 0.06, -0.14) * (i - 1), 0.06 + 0.14 * math.sin(i * 0.37), i < 4 and "Tail" or "TailTip",
    color = i % 2 == 1 and P.charcoal or P.stone }
end)

return { rig = rig, body = {
  bones = rig.bones, color = P.grey, S.loft(tail),
  S.loft { { at.Pelvis, 0.38, "Pelvis" }, { at.Spine, 0.41, "Spine" }, { at.Chest, 0.35, "Chest" }, segments = 12, belly = P.stone },
  { at = at.Head, bone = "Head",
    S.ellipsoid { { 0.34, 0.26, 0.27 } }, S.ellipsoid { { 0.12, 0.1, 0.18 }, at = { 0, -0.08, 0.24 }, color = P.white, segments = 8 },
    S.sphere { 0.05, at = { 0, -0.04, 0.41 }, color = P.black, gloss = 1, segments = 6 },
    S.ellipsoid { { 0.09, 0.015, 0.17 }, at = { 0, 0.3, 0.04 }, rotation = { -20, 25, 0 }, color = P.leaf, segments = 6 },
    { mirror = true,
      S.ellipsoid { { 0.17, 0.1, 0.1 }, at = { -0.16, 0.02, 0.16 }, rotation = { 0, -28, 16 }, color = P.black, segments = 8 },
      A.eye({ at = { -0.14, 0.04, 0.235 }, rotation = { 0, -20, 0 } }, 0.048, P.charcoal, 0),
      S.cone { 0.11, 0.2, at = { -0.21, 0.27, -0.02 }, rotation = { 0, 0, 22 }, color = P.charcoal, bone = "LeftEar", segments = 6 } } },
  { mirror = true, color = P.charcoal, A.limb(rig, "front", { 0.14, 0.08, 0.06 }), A.limb(rig, "hind", { 0.18, 0.09, 0.06 }),
    A.feet(rig, S.ellipsoid { { 0.08, 0.05, 0.12 }, at = { 0, 0.05, 0.04 }, segments = 6 }) },
} }
