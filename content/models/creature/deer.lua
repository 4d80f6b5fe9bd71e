-- The stag, without its antlers.

local S = require "lib/shapes"
local deer, rig = require "models/creature/deer_pieces", require "models/creature/deer_rig"

local at, COAT, PALE, DARK = rig.at, deer.COAT, deer.PALE, deer.DARK

-- { z, the height of its middle, half its width, half its depth, bone }
local BARREL = {
  { -0.45, 0.91, 0.15, 0.17, "Pelvis" }, { -0.3, 0.9, 0.185, 0.2, "Pelvis" }, { -0.04, 0.875, 0.18, 0.195, "Spine" },
  { 0.24, 0.87, 0.195, 0.245, "Chest" }, { 0.4, 0.89, 0.165, 0.215, "Chest" },
}
local barrel = require("lib/rigs/barrel")(BARREL)

local spots = each({
  { -0.38, 24 }, { -0.26, 20 }, { -0.14, 23 }, { -0.02, 20 }, { 0.1, 23 }, { 0.21, 22 },
  { -0.32, 46 }, { -0.2, 46 }, { -0.08, 48 }, { 0.04, 45 }, { 0.15, 47 }, { -0.13, 72 }, { -0.01, 71 }, { 0.1, 72 },
}, function(spot, i) return barrel.spot(spot[1], spot[2], 0.017 + 0.003 * (i % 3), PALE) end)

local function hoof(bone)
  return { bone = bone, at = { at[bone].x, 0, at[bone].z }, deer.hoof }
end

local front_leg = S.loft {
  { at.LeftUpperArm + { 0.015, 0.07, -0.02 }, { 0.06, 0.1 }, weights = { Chest = 1, LeftUpperArm = 1 } },
  { at.LeftUpperArm + { -0.012, -0.07, -0.01 }, { 0.072, 0.105 }, "LeftUpperArm" },
  { at.LeftUpperArm + { 0, -0.22, 0 }, { 0.048, 0.06 } },
  { at.LeftForearm + { 0, 0.06, 0 }, 0.032 },
  { at.LeftForearm, 0.037, weights = { LeftUpperArm = 1, LeftForearm = 1 } },
  { at.LeftForearm + { 0, -0.06, -0.004 }, 0.026, "LeftForearm" },
  { at.LeftHand + { 0, 0.07, 0 }, 0.023, color = PALE },
  { at.LeftHand, 0.031, "LeftHand" },
}

local hind_leg = S.loft {
  { at.LeftThigh + { 0.02, 0.09, 0 }, { 0.07, 0.12 }, weights = { Pelvis = 1, LeftThigh = 1 } },
  { at.LeftThigh + { -0.01, -0.04, 0.01 }, { 0.085, 0.155 }, "LeftThigh" },
  { at.LeftThigh + { -0.005, -0.19, -0.01 }, { 0.06, 0.1 } },
  { at.LeftShin + { 0, 0.08, 0.045 }, { 0.033, 0.045 } },
  { at.LeftShin, { 0.034, 0.044 }, weights = { LeftThigh = 1, LeftShin = 1 } },
  { at.LeftShin + { 0, -0.07, 0.012 }, 0.027, "LeftShin" },
  { at.LeftFoot + { 0, 0.07, -0.012 }, 0.023, color = PALE },
  { at.LeftFoot, 0.031, "LeftFoot" },
}

-- The ball at its base hides the join, whichever way the neck is pulled.
local neck = {
  S.loft { { at.Neck, { 0.125, 0.14 }, "NeckBase" }, { at.Neck:lerp(at.Head, 0.45), { 0.104, 0.114 } },
           { at.Head, { 0.09, 0.095 }, "NeckTop" }, belly = PALE, bellyLine = -0.6, segments = 10 },
  S.ellipsoid { { 0.128, 0.15, 0.14 }, at = at.Neck + { 0, -0.02, -0.02 }, bone = "Chest", segments = 10 },
}

return {
  bones = rig.bones,
  color = COAT,
  barrel.skin { belly = PALE, bellyLine = -0.72 },
  S.ellipsoid { { 0.125, 0.185, 0.105 }, at = { 0, 0.895, 0.485 }, color = PALE, bone = "Chest", segments = 14 },
  S.ellipsoid { { 0.13, 0.145, 0.085 }, at = { 0, 0.905, -0.535 }, color = PALE, bone = "Pelvis", segments = 14 },
  S.loft { { at.Tail + { 0, 0.01, 0.01 }, 0.03, "Tail" }, { at.TailTip, { 0.058, 0.04 }, "TailTip", DARK },
           { at.TailTip + { 0, -0.07, -0.09 }, 0.012 }, steps = 2, belly = PALE, bellyLine = 0.2 },
  neck,
  { at = at.Head, deer.head },
  { mirror = true, spots, front_leg, hind_leg, hoof "LeftHand", hoof "LeftFoot" },
}
