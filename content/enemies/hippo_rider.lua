-- The future's marksman. The hippo plants its feet and yawns, and the rabbit fires for as long as the dot is on the deer.
local enemy, poser = require "lib/enemies/enemy", require "lib/rigs/poser"
local art, rabbit = require "models/future/hippo_rider", require "enemies/rabbit"

local HIPPO = "root/baseBone/headBone/head/Hippo_poly/Arm_hippo/Bone.014/Bone.013/Bone.011/Bone.012/Bone/Bone.005/Bone.009/Bone.010/"
local CAP = enemy.worn(art.rig, "Spine", art.cap)
local YAWN = { Head = { -22, 0, 0 }, Jaw = { 45, 0, 0 } }
local yawn = poser.keyed(art.rig, { length = 3.5, { 0, {} }, { 0.2, YAWN }, { 0.88, YAWN }, { 1, {} } })

return {
  name = "Hippo Rider", type = "Rabbit_2", rig = art.rig, model = art.body, renderer = { farMesh = art.far, farDistance = 20 },
  height = 3.2, radius = 1, mass = 600, speed = 6, turnSpeed = 200, range = 15, tumble = "stiff", gaits = { "trot", "run" },
  hitBoxes = { { from = { 0, 0.85, -0.5 }, to = { 0, 0.85, 1.2 }, radius = 0.85 }, { name = "RiderBox", at = { 0, 2.1, -0.15 }, radius = 0.5 } },
  attacks = { with(rabbit.attacks[1], { clip = yawn }) },
  nodes = { { HIPPO .. "Rabbit/CG/Pelvis/Spine/Spine1/Neck/Head/PoliceCap", CAP } },
  -- From up there the laser has to slope down to find the deer.
  extras = with(rabbit.extras, { override "Laser" { at = art.muzzle, rotation = { 6, -1.9, 0 } } }),
  ragdoll = { girth = 0.6 },
  dead = { nodes = { { "Destroy Obj/Ragdoll Police Rabbit/PoliceCap", CAP } } },
}
