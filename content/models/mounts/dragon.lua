-- A red dragon, and the beat of its wings.
local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local A, poser = require "models/enemies/anatomy", require "lib/rigs/poser"

local rig = require("lib/rigs/quadruped").rig { leg = 1.2, length = 1.8, width = 0.8, back = 1.4, neck = vec(0, 0.8, 1), head = 1, tail = vec(0, -0.1, -1.3) }
local SHOULDER, WRIST = vec(-0.4, 1.8, 0.7), vec(-2, 2.7, 1)
A.add_bones(rig, { { name = "LeftWing", parent = "Chest", at = SHOULDER }, { name = "LeftWingTip", parent = "LeftWing", at = WRIST } })
local at = rig.at

local FINGERS = { vec(-4.2, 2.5, 0.3), vec(-3.2, 2.3, -1), vec(-1.9, 2.2, -1) }
local wing = {
  S.limb { SHOULDER, WRIST, radius = 0.16, tip = 0.09, bone = "LeftWing" },
  S.faces { points = { SHOULDER, WRIST, FINGERS[3], { -0.4, 1.7, -0.5 } }, faces = { { 1, 2, 3 }, { 1, 3, 4 } }, color = P.orange, twoSided = true, bone = "LeftWing" },
  { bone = "LeftWingTip", each(FINGERS, function(tip) return S.limb { WRIST, tip, radius = 0.08, tip = 0.02, segments = 5 } end),
    S.faces { points = { WRIST, FINGERS[1], { -3.2, 2.42, -0.1 }, FINGERS[2], { -2.4, 2.32, -0.6 }, FINGERS[3] },
      faces = { { 1, 2, 3 }, { 1, 3, 4 }, { 1, 4, 5 }, { 1, 5, 6 } }, color = P.orange, twoSided = true } },
}

local head = {
  at = at.Head, bone = "Head",
  S.loft { { { 0, 0.05, 0 }, 0.36 }, { { 0, 0, 0.5 }, { 0.26, 0.18 } }, { { 0, 0.02, 0.9 }, { 0.24, 0.16 } }, segments = 10 },
  S.ellipsoid { { 0.21, 0.08, 0.45 }, at = { 0, -0.22, 0.55 }, color = P.butter, bone = "Jaw", segments = 8 },
  { mirror = true,
    A.eye({ at = { -0.22, 0.24, 0.24 }, rotation = { 0, -35, 0 } }, 0.11, P.darkRed, 22),
    S.sphere { 0.05, at = { -0.11, 0.15, 0.95 }, color = P.black, segments = 5, rings = 3 },
    S.tube { { -0.18, 0.3, -0.05 }, { -0.3, 0.55, -0.3 }, { -0.32, 0.7, -0.7 }, radius = 0.09, tip = 0.01, color = P.bone, steps = 2, segments = 6 },
    S.row(3, { 0, 0, 0.17 }, S.cone { 0.04, 0.14, at = { -0.19, -0.16, 0.72 }, rotation = { 180, 0, 0 }, color = P.white, segments = 4 }) },
}

local function spike(y, z, bone) return S.cone { 0.14, 0.38, base = { 0, y, z }, color = P.gold, bone = bone, segments = 4 } end

local body = {
  bones = rig.bones, color = P.red, head,
  S.loft { { at.TailTip + { 0, 0.2, -1.4 }, 0.04, "TailTip" }, { at.TailTip, 0.2, "TailTip" }, { at.Tail + { 0, -0.1, -0.2 }, 0.38, "Tail" },
    { at.Pelvis + { 0, 0, 0.2 }, 0.52, "Pelvis" }, { at.Spine, 0.55, "Spine" }, { at.Chest, 0.55, "Chest" },
    { at.Neck + { 0, 0.2, 0.35 }, 0.36, "Neck" }, { at.Head, 0.26, "Head" }, steps = 2, segments = 10, belly = P.butter },
  spike(1.85, -0.75, "Pelvis"), spike(1.75, -1.3, "Tail"), spike(1.66, -1.9, "Tail"), spike(1.6, -2.5, "TailTip"), spike(1.6, -3.1, "TailTip"),
  { mirror = true, wing, A.limb(rig, "front", { 0.28, 0.16, 0.13 }), A.limb(rig, "hind", { 0.38, 0.18, 0.13 }),
    A.feet(rig, { S.ellipsoid { { 0.2, 0.12, 0.26 }, at = { 0, 0.1, 0.06 }, segments = 8 },
      S.row(3, { 0.12, 0, 0 }, S.cone { 0.05, 0.2, axis = "z", at = { 0, 0.07, 0.36 }, color = P.bone, segments = 4 }) }) },
}

local TUCKED = { 0, 0.4, -0.5, 60 }
local flight = poser.bake(rig, { length = 0.7, loop = true }, function(phase)
  local beat, lag = poser.wave(phase), poser.wave(phase - 0.15)
  return {
    move = { 0, -0.1 * lag, 0 }, Neck = { 18, 0, 0 }, Head = { -14, 0, 0 }, Tail = { 8 * lag, 0, 0 }, TailTip = { -12 * beat, 0, 0 },
    LeftWing = { 0, 0, 15 - 35 * beat }, RightWing = { 0, 0, 35 * beat - 15 }, LeftWingTip = { 0, 0, -22 * lag }, RightWingTip = { 0, 0, 22 * lag },
    LeftFoot = TUCKED, RightFoot = TUCKED, LeftHand = TUCKED, RightHand = TUCKED,
  }
end)

return { rig = rig, body = body, flight = flight }
