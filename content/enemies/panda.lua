-- The patrol car. It revs with its hind paws, rams in a straight line, and is dizzy afterwards.

local particles = require "lib/particles"
local art, moves = require "models/enemies/panda", require "animation/enemies/panda"

local function shell(path) return { path, { bones = art.rig.bones, art.car }, farMesh = art.far_car, farDistance = 30 } end

return {
  name = "Panda Car", type = "Car_Panda", rig = art.rig, model = art.body, renderer = { farMesh = art.far, farDistance = 30 },
  height = 2, radius = 1, mass = 400, speed = 8, turnSpeed = 220, range = 10, tumble = "stiff", gaits = { "trot", "run" },
  hitBoxes = { { from = { 0, 0.85, -0.5 }, to = { 0, 0.85, 1.15 }, radius = 0.85 } },
  attacks = {
    { name = "Ram", clip = moves.ram, aim = 1.1, window = { 1.1, 2 }, lunge = 14, turnSpeed = 140, voice = "sound/enemies/panda_siren",
      hit = { at = { 0, 0.8, 1.6 }, radius = 0.85 }, during = { GraphParticle { particle = ref "Dust" } } },
  },
  nodes = { shell "CG/Pelvis/Spine/cop_seperate_mesh" },
  extras = object "Dust" { at = { 0, 0.2, -1 }, particles.puffs { playOnAwake = false, looping = true, burst = 0, rate = 30, radius = 0.6 } },
  ragdoll = { girth = 0.6 },
  dead = { nodes = { shell "cop_seperate_mesh" } },
}
