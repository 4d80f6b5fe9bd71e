-- The deer of the future and the chief of police, dreamt once more.

local S, P, poser, vec = require "lib/shapes", require "lib/palette", require "lib/rigs/poser", require "lib/vec"
local dreamt, enemy, poses = require "lib/enemies/dreamt", require "lib/enemies/enemy", require "animation/enemies/poses"
local upright, dog = require "models/creature/human_rig", require "models/animals/dog_rig"

local RAISED = poses.arms({ -165, 0, -12 }, { -35, 0, 0 }, { move = { 0, -0.15, -0.1 }, Spine = { -14, 0, 0 }, LeftFoot = { 0, 0, 0.3 } })
local CUT = poses.arms({ -25, 0, -18 }, { -5, 0, 0 }, { move = { 0, -0.35, 0.25 }, Spine = { 28, 0, 0 }, Head = { -25, 0, 0 },
  LeftFoot = { 0, 0, 0.6 }, RightFoot = { 0, 0, -0.5, 30 } })
local slash = poser.keyed(upright, { length = 1.9, { 0, {} }, { 0.2, RAISED }, { 0.55, RAISED }, { 0.66, CUT }, { 0.82, CUT }, { 1, {} } })
local blade = S.limb { upright.at.RightHand, upright.at.RightHand + { 0, -0.5, 1.4 }, radius = 0.05, color = P.neonPink, glow = 1, bone = "RightHand" }

local REARED = poses.legs({ 0.05, 0.55, 0.05, 60 }, { 0, 0, 0 }, { move = { 0, -0.02, -0.08 }, Pelvis = { -50, 0, 0 }, Neck = { 25, 0, 0 }, Head = { 25, 0, 0 } })
local LANDED = poses.legs({ 0.06, 0, 0.2 }, { 0, 0, 0 }, { move = { 0, -0.12, 0.08 }, Pelvis = { 14, 0, 0 }, Head = { -10, 0, 0 } })
local pounce = poser.keyed(dog, { length = 2.6, { 0, {} }, { 0.25, REARED }, { 0.55, REARED }, { 0.64, LANDED }, { 0.82, LANDED }, { 1, {} } })

-- A bear's arm grows from each shoulder, with a patrol car in its paw.
local PAW = vec(0.36, 0.42, 0.4)
local arms = S.tube { { 0.08, 0.47, 0.16 }, { 0.3, 0.56, 0.14 }, PAW, radius = 0.07, tip = 0.06, steps = 3, color = P.black, bone = "Chest", mirror = true }
local function car(path, side)
  local shell = with(require("models/enemies/panda").car, { bone = "Chest", at = PAW * { side, 1, 1 } + { 0, -0.2, 0.08 }, scale = 0.14 })
  return { path .. "/cop_seperate_mesh (1)", enemy.worn(dog, "Chest", shell) }
end
local CHEST = "You/Character Controller/hips/Root/Spine1/Spine2/Chest/"

return {
  deer = dreamt({}, {
    name = "You Deer", type = "You_Deer_Future", rig = upright, scale = 1.7,
    model = with(require "models/creature/future_deer" { neon = P.neonPink }, { blade }),
    face = { at = { 0, 0.16, 0.04 }, radius = 0.28, { at = { 0, 0.2, 0 }, scale = 3.6, require "models/creature/rack"({ color = P.neonPink, glow = 1 }, function() end) } },
    height = 2.3, radius = 1, mass = 300, speed = 5.5, range = 8, steadfast = true,
    hitBoxes = { { from = { 0, 0.5, 0 }, to = { 0, 1.8, 0 }, radius = 0.5 } },
    attacks = { { name = "Slash", clip = slash, aim = 0.85, window = { 1.1, 1.35 }, lunge = 5, voice = "sound/effects/beam_blade_on",
                  sound = "sound/effects/beam_blade_swing", hit = { at = { 0, 0.6, 1.1 }, radius = 0.6, limb = "RIGHT_HAND" } } },
  }),

  dog = dreamt({}, {
    name = "You Dog", type = "You_Dog", rig = dog, scale = 9, model = with(require "models/animals/dog", { arms }),
    face = { at = { 0, 0.05, 0.04 }, radius = 0.17,
      S.cone { 0.38, 0.9, base = { -0.6, 0.7, 0 }, rotation = { 0, 0, 22 }, color = P.orange, mirror = true, segments = 6 } },
    height = 0.85, radius = 2, mass = 8000, speed = 4, turnSpeed = 90, range = 7.5, steadfast = true, move = dog.clips.walk,
    hitBoxes = { { from = { 0, 0.25, -0.15 }, to = { 0, 0.25, 0.15 }, radius = 0.2 },
                 { name = "HeadBox", bone = "Head", at = dog.at.Head + { 0, 0.05, 0.04 }, radius = 0.18, Durability = 0.5 } },
    attacks = { { name = "Pounce", clip = pounce, aim = 1, window = { 1.62, 1.85 }, lunge = 2.5, turnSpeed = 90, rest = 1.2,
                  voice = "sound/endings/growl", sound = "sound/effects/paw_slam",
                  hit = { from = { -0.15, 0.05, 0.45 }, to = { 0.15, 0.05, 0.45 }, radius = 0.16 } } },
    nodes = { car(CHEST .. "Clavicle.L/Bear L/Car Parent", -1), car(CHEST .. "Clavicle.R/Bear R/Car Parent", 1) },
    -- The cars are repainted by their places among the body's children: the third and the fourth.
    dead = { nodes = { { "Tag", enemy.worn(dog, "Chest", S.sphere { 0.02, at = dog.at.Chest, color = P.gold }) }, car("Left", -1), car("Right", 1) } },
  }),
}
