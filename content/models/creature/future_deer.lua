-- The deer of the future: the upright body in chrome, with a visor and a rack of neon.
-- Takes { neon =, plate = } and gives a model on models/creature/human_rig.

local S, P = require "lib/shapes", require "lib/palette"
local muscles, rack, at = require "models/creature/muscles", require "models/creature/rack", require("models/creature/human_rig").at

local function head(plate, neon)
  return {
    at = { 0, 0.03, 0 },
    { scale = 1.15,
      S.loft { { { 0, 0.04, 0 }, { 0.1, 0.102 } }, { { 0, 0.042, 0.08 }, 0.105 }, { { 0, 0.015, 0.175 }, 0.068 },
               { { 0, -0.003, 0.255 }, { 0.054, 0.05 }, color = P.white }, { { 0, -0.008, 0.29 }, { 0.05, 0.045 } },
               segments = 8, smooth = false, along = { 0, 0, 1 } },
      S.box { { 0.066, 0.042, 0.04 }, at = { 0, 0.012, 0.322 }, bevel = 0.012, color = P.black },
      S.box { { 0.085, 0.03, 0.2 }, at = { 0, -0.058, 0.19 }, bevel = 0.01, color = P.iron, bone = "Jaw" },
      { mirror = true,
        S.box { { 0.15, 0.06, 0.03 }, at = { -0.058, 0.088, 0.125 }, rotation = { 0, -52, -14 }, bevel = 0.008, color = P.black },
        S.box { { 0.135, 0.028, 0.03 }, at = { -0.063, 0.088, 0.131 }, rotation = { 0, -52, -14 }, color = neon, glow = 1 },
        { at = { -0.085, 0.115, -0.02 }, rotation = { 0, -12, 62 }, bone = "LeftEar",
          S.extrude { { 0, 0 }, { 0.055, 0.09 }, { 0, 0.22 }, { -0.055, 0.09 }, depth = 0.025, color = plate },
          S.box { { 0.02, 0.11, 0.01 }, at = { 0, 0.1, 0.014 }, color = neon, glow = 1 } } } },
    rack({ color = neon, glow = 1 }, function() end),
  }
end

local function trim(neon)
  local function hoop(bone, from, to, t, radius)
    return S.torus { radius, 0.018, at = at[from]:lerp(at[to], t), bone = bone, segments = 10, sides = 4 }
  end
  return {
    color = neon, glow = 1,
    S.torus { 0.065, 0.02, at = { 0, 1.46, 0.225 }, axis = "z", bone = "Chest", sides = 4 },
    S.sphere { 0.04, at = { 0, 1.46, 0.215 }, color = P.white, bone = "Chest", segments = 8 },
    S.torus { 0.175, 0.022, at = { 0, 1.02, 0 }, scale = { 1, 1, 0.8 }, bone = "Pelvis", sides = 4 },
    { mirror = true,
      hoop("LeftForearm", "LeftForearm", "LeftHand", 0.3, 0.115), hoop("LeftForearm", "LeftForearm", "LeftHand", 0.85, 0.075),
      hoop("LeftShin", "LeftShin", "LeftFoot", 0.02, 0.085), hoop("LeftShin", "LeftShin", "LeftFoot", 0.75, 0.058),
      { at = at.LeftUpperArm + { -0.03, 0.05, 0 }, rotation = { 0, 0, 24 }, bone = "LeftUpperArm",
        S.dome { { 0.2, 0.17, 0.195 }, color = P.navy, glow = 0, smooth = false, segments = 8 }, S.torus { 0.195, 0.018, segments = 8, sides = 4 } },
      S.box { { 0.03, 0.3, 0.03 }, at = { -0.14, 1.4, -0.235 }, rotation = { -8, 0, 22 }, bone = "Chest" } },
  }
end

return function(look)
  local plate, neon = look.plate or "#C4CEDC", look.neon
  local body = muscles {
    coat = plate, pale = P.iron, dark = P.navy, head = head(plate, neon),
    foot = S.row(2, { 0.078, 0, 0 }, S.box { { 0.072, 0.1, 0.19 }, base = { 0, 0, 0.035 }, taper = { 0.85, 0.6 }, bevel = 0.012, color = P.navy }),
    tail = S.cone { 0.05, 0.16, at = { 0, 0.04, -0.06 }, rotation = { -55, 0, 0 }, color = neon, glow = 1, segments = 6 },
  }
  return with(body, { gloss = 0.9, trim(neon) })
end
