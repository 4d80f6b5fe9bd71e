-- An armoured fish, 9 m long, that nobody has told about extinction or about water. Its middle is the origin.

local S, P = require "lib/shapes", require "lib/palette"
local A = require "models/enemies/anatomy"

local SKIN, PLATE = "#3E7C96", "#8D98A3"

local bones = S.mirror_bones {
  { name = "Trunk", at = { 0, 0, 0.5 } },
  { name = "Skull", parent = "Trunk", at = { 0, 0.4, 1.8 } },
  { name = "Jaw", parent = "Trunk", at = { 0, -0.5, 1.9 } },
  { name = "LeftFin", parent = "Trunk", at = { -0.9, -0.6, 0.9 } },
  { name = "Tail", parent = "Trunk", at = { 0, 0, -1 } },
  { name = "TailTip", parent = "Tail", at = { 0, 0, -3 } },
}

local function blade(x, y, z, height, turn)
  return S.cone { 0.26, math.abs(height), at = { x, y + height / 2, z }, rotation = { height < 0 and 180 or 0, turn, 0 }, scale = { 0.45, 1, 1.3 },
                  color = P.bone, segments = 4, smooth = false }
end

local function armour(rows, bone) return S.loft(with(rows, { bone = bone, color = PLATE, smooth = false, vary = 0.08, gloss = 0.4, along = { 0, 0, 1 }, caps = "flat" })) end

return {
  bones = bones, color = SKIN,
  S.loft { { { 0, 0.1, -3.7 }, { 0.1, 0.22 }, "TailTip" }, { { 0, 0, -2.4 }, { 0.42, 0.6 }, "Tail" }, { { 0, 0, -0.6 }, { 0.9, 1.1 }, "Trunk" },
           { { 0, 0, 1.2 }, { 1.02, 1.2 } }, steps = 2, segments = 12, belly = P.cream, caps = "flat" },
  armour({ { { 0, 0.03, 0.7 }, { 1.16, 1.36 } }, { { 0, 0.03, 1.75 }, { 1.2, 1.36 } } }, "Trunk"),
  armour({ { { 0, 0.45, 1.85 }, { 1.18, 0.95 } }, { { 0, 0.45, 2.9 }, { 1.04, 0.78 } }, { { 0, 0.3, 3.7 }, { 0.7, 0.5 } }, { { 0, 0.15, 4.05 }, { 0.35, 0.25 } } }, "Skull"),
  armour({ { { 0, -0.8, 1.8 }, { 0.95, 0.45 } }, { { 0, -0.95, 3 }, { 0.8, 0.3 } }, { { 0, -0.9, 3.85 }, { 0.4, 0.18 } } }, "Jaw"),
  S.ellipsoid { { 0.8, 0.5, 1.1 }, at = { 0, -0.42, 2.1 }, color = P.darkRed, bone = "Trunk", segments = 8 },
  S.extrude { { 0.3, 1 }, { -0.9, 2.1 }, { -1.1, 1.3 }, { -1.7, 0.6 }, axis = "x", depth = 0.14, bone = "Trunk" },
  S.extrude { { -3.2, 0.3 }, { -5.2, 1.9 }, { -4.4, 0.1 }, { -4.8, -1.2 }, { -3.2, -0.2 }, axis = "x", depth = 0.14, bone = "TailTip" },
  { mirror = true,
    { bone = "Skull", blade(-0.3, 0, 3.8, -0.65, 50), blade(-0.66, -0.05, 3.15, -0.45, 15),
      S.torus { 0.27, 0.07, axis = "x", at = { -0.93, 0.68, 3 }, rotation = { 0, 22, 0 }, color = P.iron, sides = 4, segments = 8 },
      A.eye({ at = { -0.87, 0.68, 3 }, rotation = { 0, -60, 0 } }, 0.25, PLATE, 12) },
    { bone = "Jaw", blade(-0.36, -0.82, 3.55, 0.6, 35), blade(-0.66, -0.8, 2.8, 0.4, 10) },
    { at = { -0.9, -0.6, 0.6 }, rotation = { 0, 0, 25 }, bone = "LeftFin",
      S.extrude { { 0, 0.4 }, { -1.7, -0.7 }, { -0.9, -0.8 }, { 0, -0.5 }, axis = "y", depth = 0.1 } } },
}
