-- The tiger skin.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local pieces, rig = require "models/creature/skin_pieces", require "models/creature/deer_rig"

local COAT, PALE, INK = P.orange, P.white, P.black
local HEAD = vec(0, 1.19, 0.74)

local barrel = require("lib/rigs/barrel") {
  { -0.46, 0.86, 0.19, 0.21, "Pelvis" }, { -0.28, 0.85, 0.215, 0.235, "Pelvis" }, { -0.02, 0.82, 0.215, 0.25, "Spine" },
  { 0.24, 0.83, 0.24, 0.29, "Chest" }, { 0.42, 0.86, 0.215, 0.26, "Chest" },
}

local function banded(t)
  local band = math.floor(t * 20 + 0.5)
  return (band == 5 or band == 8 or band == 11 or band == 14) and INK or nil
end

local head = { at = HEAD, require "models/creature/tiger_head" }

local TAIL_BANDS = 12
local tail = S.loft(each(TAIL_BANDS + 1, function(i)
  local t = (i - 1) / TAIL_BANDS
  return { rig.at.Tail + { 0, -0.04 - 0.34 * math.sin(t * 2.6), -0.04 - 0.75 * t }, 0.045, t < 0.15 and "Tail" or nil,
           weights = t >= 0.15 and { Tail = 1 - t / 2, TailTip = t / 2 } or nil, color = (i % 2 == 0 and i > 2) and INK or nil }
end))

return {
  bones = rig.bones,
  color = COAT,
  barrel.skin { belly = PALE, bellyLine = -0.65 },
  S.loft { { rig.at.Neck + { 0, -0.06, 0 }, { 0.195, 0.22 }, "Chest" }, { { 0, 1.02, 0.56 }, 0.178, "Neck" },
           { HEAD + { 0, -0.04, -0.05 }, 0.15, "Head" }, belly = PALE, bellyLine = -0.4, segments = 12 },
  S.ellipsoid { { 0.15, 0.21, 0.13 }, at = { 0, 0.86, 0.545 }, color = PALE, bone = "Chest", segments = 14 },
  head, tail,
  { mirror = true,
    each(8, function(i) return barrel.stripe(-0.56 + 0.115 * i, 0, i % 2 == 0 and 122 or 92, 0.028, -0.05, INK) end),
    pieces.leg("front", { 0.13, 0.145, 0.078, 0.066 }, 0.035, 20, banded),
    pieces.leg("hind", { 0.15, 0.185, 0.072, 0.062 }, 0.03, 20, banded),
    pieces.feet(0.033, pieces.paw(0.082, PALE)) },
}
