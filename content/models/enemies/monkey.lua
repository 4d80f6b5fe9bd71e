-- The power plant's staff: a red-faced monkey in a hard hat, at any size. At 1 it is a metre and a half tall.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local A = require "models/enemies/anatomy"

local FUR, FACE = "#A9805C", "#F08C7C"

local function head(eye_glow)
  return {
    S.ellipsoid { { 0.25, 0.23, 0.22 }, segments = 10, rings = 6 },
    S.ellipsoid { { 0.135, 0.095, 0.11 }, at = { 0, -0.09, 0.17 }, color = P.peach, segments = 8, rings = 4 },
    S.box { { 0.13, 0.012, 0.03 }, at = { 0, -0.115, 0.262 }, color = P.darkBrown },
    { mirror = true,
      S.ellipsoid { { 0.11, 0.125, 0.08 }, at = { -0.07, 0.02, 0.15 }, color = FACE, segments = 8, rings = 4 },
      S.ellipsoid { { 0.085, 0.09, 0.03 }, at = { -0.29, 0, 0 }, color = FACE, segments = 7, rings = 4 },
      S.disc { 0.012, at = { -0.022, -0.055, 0.275 }, color = P.darkBrown, segments = 4 },
      A.eye({ at = { -0.075, 0.04, 0.205 }, glow = eye_glow }, 0.045, P.darker(FACE), 22) },
    { at = { 0, 0.13, 0 }, rotation = { -10, 0, 0 }, color = P.yellow, gloss = 0.5,
      S.dome { { 0.23, 0.17, 0.23 }, segments = 10, rings = 3 },
      S.cylinder { 0.26, 0.02, at = { 0, 0, 0.03 }, segments = 10 },
      S.cylinder { 0.045, 0.06, axis = "z", at = { 0, 0.08, 0.22 }, color = P.lamp, glow = 1, segments = 6 } },
  }
end

return function(size)
  local rig = require("lib/rigs/biped").rig {
    leg = 0.45 * size, torso = 0.6 * size, neck = 0.03 * size, hips = 0.28 * size, shoulders = 0.56 * size, arm = 0.66 * size,
  }
  local function sized(at, bone, shapes) return { at = at, bone = bone, scale = size, shapes } end
  local function radii(...) return each({ ... }, function(radius) return radius * size end) end
  local function ring(y, radius, bone, color) return { vec(0, y, 0) * size, radius * size, bone, color = color } end
  local face = rig.at.Head + vec(0, 0.17, 0.05) * size

  local body = {
    bones = rig.bones, color = FUR, sized(face, "Head", head(size > 1 and 1 or 0)),
    S.loft { ring(0.52, 0.22, "Pelvis"), ring(0.62, 0.235, "Spine", P.orange), ring(0.72, 0.25, "Spine", P.white),
             ring(0.78, 0.26, "Chest", P.orange), ring(0.95, 0.24, "Chest", FUR) },
    sized(rig.at.Pelvis, "Pelvis", {
      S.tube { { 0, 0, -0.18 }, { 0, -0.05, -0.45 }, { 0, 0.2, -0.65 }, { 0, 0.48, -0.56 }, { 0, 0.48, -0.4 }, radius = 0.045, tip = 0.035, segments = 5 },
      S.ellipsoid { { 0.1, 0.11, 0.07 }, at = { -0.08, -0.06, -0.15 }, mirror = true, color = P.red, segments = 6, rings = 3 } }),
    { mirror = true,
      A.limb(rig, "arm", radii(0.1, 0.075, 0.07), { segments = 6 }), A.limb(rig, "leg", radii(0.13, 0.09, 0.07), { segments = 6, caps = "none" }),
      sized(rig.at.LeftHand, "LeftHand", S.sphere { 0.1, at = { 0, -0.05, 0 }, color = FACE, segments = 6, rings = 4 }),
      sized(rig.at.LeftFoot * { 1, 0, 1 }, "LeftFoot", S.dome { { 0.09, 0.09, 0.17 }, at = { 0, 0, 0.06 }, color = FACE, segments = 6, rings = 2 }) },
  }
  local far = {
    bones = rig.bones, A.far_ball(vec(0.27, 0.36, 0.27) * size, rig.at.Spine, "Spine", P.orange), A.far_ball(0.27 * size, face, "Head", FACE),
    { mirror = true, A.far_limb(rig, "arm", 0.1 * size, FUR), A.far_limb(rig, "leg", 0.13 * size, FUR) },
  }
  return { rig = rig, body = body, far = far }
end
