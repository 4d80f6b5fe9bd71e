-- The deer at the controls. Astride, it is given by its `hips`, left `hands` and `feet`, and how far it may `lean`.
-- In a cabin only its `neck` comes through the roof, and an arm out of the `window`. `reach` is the neck's length.
local S, vec = require "lib/shapes", require "lib/vec"
local deer = require "models/creature/deer_pieces"

local head = {
  bones = with({ { name = "Head" } }, each({ "Jaw", "LeftEar", "RightEar" }, function(name) return { name = name, parent = "Head" } end)),
  deer.head,
}

local function limb(from, joint, to, thickness)
  return {
    S.loft { { from, thickness }, { joint, 0.05 }, { to, 0.035 }, segments = 6 },
    { at = to - { 0, 0.08, 0 }, scale = 1.5, deer.hoof },
  }
end

local function astride(pose)
  local hips, hands = vec(pose.hips), vec(pose.hands)
  local chest = hips + { 0, 0.55 - (pose.lean or 0) / 2, 0.15 + (pose.lean or 0) }
  local shoulder, thigh = chest + { -0.16, 0, 0 }, hips + { -0.13, 0, 0 }
  return chest + { 0, 0.1, 0 }, {
    S.loft { { hips, 0.2 }, { hips:lerp(chest, 0.5), 0.19 }, { chest, 0.21 }, segments = 10 },
    S.ellipsoid { { 0.15, 0.15, 0.1 }, at = hips + { 0, 0.03, -0.14 }, color = deer.PALE, segments = 8 },
    S.limb { hips + { 0, 0.1, -0.2 }, hips + { 0, 0.24, -0.34 }, radius = 0.06, tip = 0.025, color = deer.DARK },
    { mirror = true,
      limb(shoulder, shoulder:lerp(hands, 0.5) + { -0.14, -0.06, 0 }, hands, 0.08),
      pose.feet and limb(thigh, thigh:lerp(vec(pose.feet), 0.4) + { -0.18, 0.14, 0.28 }, vec(pose.feet), 0.13) or false },
  }
end

local function in_cabin(pose)
  local neck, window = vec(pose.neck), vec(pose.window)
  return neck, {
    S.disc { 0.3, segments = 7, facing = "up", at = neck + { 0, 0.11, 0 }, color = "#25222B" },
    limb(window + { 0.2, 0, 0 }, window + { -0.25, 0.05, 0 }, window + { -0.3, -0.3, 0.15 }, 0.08),
  }
end

return function(pose)
  local base, body = (pose.hips and astride or in_cabin)(pose)
  local top, size = { 0, pose.reach, 0.12 }, pose.hips and 1.15 or 1.5
  return object "Driver" {
    Animator { "animation/vehicles/driver" },
    MeshRenderer { mesh = { color = deer.COAT, body } },
    object "Neck" {
      at = base,
      MeshRenderer { mesh = S.limb { { 0, 0, 0 }, top, radius = 0.115 * size, tip = 0.09 * size, color = deer.COAT, belly = deer.PALE, bellyLine = -0.6 } },
      object "Face" { at = top, scale = size, Model { head }, object "Antlers" { Model { "models/creature/antlers" } } },
    },
  }
end
