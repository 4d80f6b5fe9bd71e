-- The deer of the future and the chief of police, dreamt once more.

local S, P, poser, vec = require "lib/shapes", require "lib/palette", require "lib/rigs/poser", require "lib/vec"
local dreamt, enemy, poses = require "lib/enemies/dreamt", require "lib/enemies/enemy", require "animation/enemies/poses"
local originals, dog = require "enemies/boss_deer", require "models/animals/dog_rig"

local function deer(design, neon)
  local antlers = { at = { 0, 0.2, 0 }, scale = 3.6, require "models/creature/rack"({ color = neon, glow = 1 }, function() end) }
  return dreamt(design, { name = "You Deer", type = "You_Deer_Future", face = { at = { 0, 0.18, 0.04 }, radius = 0.32, antlers } })
end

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
  deer = deer(originals.tenth, P.neonPink),
  second_deer = deer(originals.eleventh, P.neonBlue),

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
