-- A dairy cow, at a size that her prefab multiplies.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local A = require "models/enemies/anatomy"

local rig = require("lib/rigs/quadruped").rig {
  leg = 0.8, length = 1.15, width = 0.5, back = 1, neck = vec(0, 0.2, 0.36), head = 0.5, tail = vec(0, -0.3, -0.2),
}
local at = rig.at
local HIDE, PATCH = P.white, P.charcoal

local barrel = require("lib/rigs/barrel") {
  { -0.6, 1, 0.36, 0.36, "Pelvis" }, { -0.3, 0.96, 0.43, 0.42, "Pelvis" }, { 0.05, 0.95, 0.44, 0.43, "Spine" }, { 0.5, 0.99, 0.37, 0.38, "Chest" },
}

-- A ragged patch that lies on the hide, `size` metres across; `side` is 1 on the left.
local function patch(z, degrees, size, side)
  local CORNERS, points, faces, rand = 9, {}, {}, random(z * 100 + degrees)
  local function on_hide(angle, reach)
    local point = barrel.point(z + reach * math.cos(angle), degrees + 135 * reach * math.sin(angle))
    return vec(point.x * 1.035 * side, 0.97 + (point.y - 0.97) * 1.035, point.z)
  end
  points[1] = on_hide(0, 0)
  for i = 1, CORNERS do
    local angle, reach = 2 * math.pi * i / CORNERS, size * rand(0.38, 0.58)
    points[1 + i], points[1 + CORNERS + i] = on_hide(angle, reach / 2), on_hide(angle, reach)
    local after = i % CORNERS + 1
    faces[2 * i - 1], faces[2 * i] = { 1, 1 + i, 1 + after }, { 1 + i, 1 + CORNERS + i, 1 + CORNERS + after, 1 + after }
  end
  return S.faces { points = points, faces = faces, color = PATCH, twoSided = true, bone = z < -0.2 and "Pelvis" or z < 0.25 and "Spine" or "Chest" }
end

local head = {
  at = at.Head, bone = "Head",
  S.loft { { { 0, 0.04, 0.02 }, { 0.21, 0.21 } }, { { 0, -0.05, 0.28 }, { 0.165, 0.15 } }, segments = 12 },
  S.ellipsoid { { 0.2, 0.135, 0.15 }, at = { 0, -0.08, 0.39 }, color = P.pink },
  S.ellipsoid { { 0.14, 0.06, 0.14 }, at = { 0, -0.2, 0.34 }, color = P.pink, bone = "Jaw", segments = 8 },
  S.ellipsoid { { 0.12, 0.14, 0.13 }, at = { 0.105, 0.08, 0.1 }, color = PATCH, segments = 8 },
  S.ellipsoid { { 0.1, 0.05, 0.09 }, at = { 0, 0.25, 0.04 }, color = PATCH, segments = 6 },
  { mirror = true,
    A.eye({ at = { -0.135, 0.11, 0.185 }, rotation = { 0, -30, 0 } }, 0.058, P.stone, -8),
    S.sphere { 0.03, at = { -0.08, -0.04, 0.505 }, color = P.darkRed, segments = 6, rings = 3 },
    S.tube { { -0.12, 0.19, 0 }, { -0.24, 0.25, 0 }, { -0.26, 0.39, 0.03 }, radius = 0.045, tip = 0.008, color = P.tan, steps = 2, segments = 6 },
    { at = { -0.31, 0.09, -0.02 }, rotation = { 0, 0, 12 }, bone = "LeftEar",
      S.ellipsoid { { 0.14, 0.07, 0.035 }, color = PATCH, segments = 8 },
      S.ellipsoid { { 0.09, 0.04, 0.02 }, at = { 0, 0, 0.022 }, color = P.pink, segments = 6 } } },
}

local body = {
  bones = rig.bones, color = HIDE, barrel.skin {}, head,
  patch(-0.35, 60, 0.5, 1), patch(0.28, 85, 0.42, 1), patch(0.02, 15, 0.36, 1), patch(-0.3, 90, 0.42, -1), patch(0.2, 55, 0.52, -1),
  S.loft { { at.Neck + { 0, -0.04, -0.05 }, 0.28, "Chest" }, { at.Head, 0.19, "Head" }, caps = "none", segments = 10 },
  { bone = "Neck", at = at.Neck:lerp(at.Head, 0.6),
    S.torus { 0.235, 0.03, axis = "z", rotation = { -28, 0, 0 }, color = P.red, sides = 4 },
    S.cylinder { 0.095, 0.15, top = 0.05, at = { 0, -0.31, 0.13 }, color = P.gold, gloss = 0.8, segments = 8 } },
  { at = { 0, 0.57, -0.3 }, bone = "Pelvis", color = P.pink, S.ellipsoid { { 0.19, 0.16, 0.2 }, segments = 10 },
    S.around(4, S.limb { { 0.07, -0.1, 0.07 }, { 0.09, -0.22, 0.09 }, radius = 0.025, segments = 5 }, "y") },
  S.loft { { at.Tail + { 0, 0.08, -0.06 }, 0.03, "Tail" }, { at.TailTip + { 0, 0.15, -0.05 }, 0.022 }, { at.TailTip + { 0, -0.1, -0.07 }, 0.022, "TailTip", color = PATCH },
           { at.TailTip + { 0, -0.22, -0.07 }, 0.06 }, { at.TailTip + { 0, -0.36, -0.07 }, 0.01 }, segments = 6 },
  { mirror = true, A.limb(rig, "front", { 0.16, 0.085, 0.07 }), A.limb(rig, "hind", { 0.2, 0.09, 0.07 }), A.feet(rig, A.hoof(0.1, 0.12)) },
}

local far = {
  bones = rig.bones,
  S.ellipsoid { { 0.46, 0.45, 0.95 }, at = { 0, 0.97, 0 }, bone = "Spine", color = HIDE, segments = 8, rings = 5 },
  A.far_ball({ 0.5, 0.3, 0.3 }, { 0, 1.12, -0.3 }, "Spine", PATCH),
  A.far_ball({ 0.24, 0.24, 0.34 }, at.Head + { 0, 0, 0.05 }, "Head", HIDE), A.far_ball(0.19, at.Head + { 0, -0.08, 0.38 }, "Head", P.pink),
  { mirror = true, A.far_limb(rig, "front", 0.13, HIDE), A.far_limb(rig, "hind", 0.14, HIDE) },
}

return { rig = rig, body = body, far = far }
