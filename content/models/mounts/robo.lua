-- The Robo: a cockpit and two cannons on four legs. Its front is +X, and its origin is in the body, `HEIGHT` above the feet.
local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"

local HEIGHT = 3
local bones, legs = { { name = "Hull", at = vec(0, 0, 0) } }, {}

for index, corner in ipairs { { 1, 1 }, { 1, -1 }, { -1, -1 }, { -1, 1 } } do
  local function out(reach, y) return vec(corner[1] * reach, y, corner[2] * reach) end
  local hip, knee, foot = out(0.9, -0.3), out(2.7, 0.7), out(2.3, -HEIGHT)
  local thigh, shin, sole = "Thigh" .. index, "Shin" .. index, "Foot" .. index
  bones = with(bones, { { name = thigh, parent = "Hull", at = hip }, { name = shin, parent = thigh, at = knee }, { name = sole, parent = shin, at = foot } })
  legs[index] = {
    { bone = thigh, S.sphere { 0.45, at = hip, color = P.iron, segments = 8 }, S.limb { hip, knee, radius = 0.26, tip = 0.2, color = P.steel, segments = 6 } },
    { bone = shin, S.sphere { 0.42, at = knee, color = P.orange, segments = 8 },
      S.loft { { knee, 0.3 }, { knee:lerp(foot, 0.25), 0.46 }, { knee:lerp(foot, 0.6), 0.3, color = P.iron }, { knee:lerp(foot, 0.92), 0.14 }, segments = 6, smooth = false } },
    S.cylinder { 0.55, 0.36, top = 0.28, base = foot, color = P.orange, bone = sole, segments = 8 },
  }
end

local hull = {  -- drawn facing +Z
  rotation = { 0, 90, 0 }, bone = "Hull",
  S.cylinder { 1.2, 0.6, at = { 0, -0.45, 0 }, color = P.iron },
  S.box { { 2.3, 1.2, 2.9 }, at = { 0, 0.35, 0 }, bevel = 0.25, taper = { 0.8, 0.75 } },
  S.box { { 1.4, 0.26, 0.3 }, at = { 0, 0.45, 1.2 }, bevel = 0.08, color = P.neonBlue, glow = 1 },
  S.torus { 0.6, 0.12, at = { 0, 0.98, 0 }, color = P.orange, sides = 5 },
  { mirror = true,
    S.box { { 0.7, 0.7, 1.5 }, at = { -1.35, 0.9, 0.2 }, bevel = 0.12, color = P.navy },
    S.cylinder { 0.17, 1.6, axis = "z", at = { -1.35, 0.9, 1.6 }, color = P.iron, segments = 8 },
    S.torus { 0.19, 0.07, axis = "z", at = { -1.35, 0.9, 2.35 }, color = P.neonBlue, glow = 1, sides = 4, segments = 8 },
    S.cylinder { 0.28, 0.5, axis = "z", at = { -0.5, 0.3, -1.45 }, color = P.fire, glow = 0.8, segments = 8 } },
}

return { HEIGHT = HEIGHT, body = { bones = bones, color = P.white, gloss = 0.4, hull, legs } }
