-- The future's patrol car. It winds up a punch, and then skates after it.
local enemy, particles, P = require "lib/enemies/enemy", require "lib/particles", require "lib/palette"
local art, poser, poses = require "models/future/panda_robot", require "lib/rigs/poser", require "animation/enemies/poses"

local rig, NEAR = art.rig, 24
local PAINT = { { color = P.blue, gloss = 0.6 } }
local CHEST = "yellowcab_root/root/pelvis/spine_01/spine_02/spine_03/"
local HIPS, CAP = "yellowcab_root/root/pelvis/", "/CG/Pelvis/Spine/Spine1/Spine2/Neck/Head/PoliceCap"
local CAR = HIPS .. "trans_pelvis_1/trans_pelvis_2/trans_pelvis_3/CAR Vehicle/"

-- Alive or dead, a piece is the same model, so that all of them are drawn at once.
local models = {}
local function trim(path, piece)
  models[piece] = models[piece] or enemy.worn(rig, piece[1], piece[2])
  return { path, models[piece], castShadows = false, drawDistance = NEAR }
end
local function panel(path, piece) return with(trim(path, piece), { materials = PAINT }) end

local DRAWN = poses.arms({ 50, 0, 25 }, { -110, 0, 0 }, { move = { 0, -0.2, -0.1 }, Spine = { -12, 0, 0 } })
local THROWN = poses.arms({ -110, 0, -5 }, { 0, 0, 0 }, { move = { 0, -0.25, 0.2 }, Pelvis = { 20, 0, 0 }, Spine = { 18, 0, 0 }, Head = { -30, 0, 0 }, LeftFoot = { 0, 0, -0.5 } })
local charge = poser.keyed(rig, { length = 2.6, { 0, {} }, { 0.2, DRAWN }, { 0.37, DRAWN }, { 0.42, THROWN }, { 0.75, THROWN }, { 1, {} } })

return {
  name = "Panda Robot", type = "Car_Panda_2", rig = rig, model = art.body, renderer = { farMesh = art.far, farDistance = NEAR },
  height = 3.6, radius = 1, mass = 700, speed = 7, turnSpeed = 220, range = 9, tumble = "stiff",
  hitBoxes = { { from = { 0, 0.9, 0 }, to = { 0, 2.4, 0 }, radius = 0.9 } },
  attacks = {
    { name = "Charge", clip = charge, aim = 1, window = { 1, 1.8 }, lunge = 12, turnSpeed = 160, voice = "sound/enemies/robot_halt", sound = "sound/enemies/panda_siren",
      hit = { at = { 0, 1.1, 1.3 }, radius = 1, limb = "RIGHT_HAND" }, during = { GraphParticle { particle = ref "Dust" } } },
  },
  nodes = {
    panel(CHEST .. "clavicle_l/door fl", art.pauldron.l), panel(CHEST .. "clavicle_r/door fr", art.pauldron.r),
    panel(HIPS .. "trans_thigh_l/thigh_l/door rl", art.tasset.l), panel(HIPS .. "trans_thigh_r/thigh_r/door rr", art.tasset.r),
    panel(CHEST .. "trunk/bumper bars", art.bumper), trim(CHEST .. "trunk/bumper bars/license plates", art.plate), trim(CHEST .. "Bear" .. CAP, art.cap),
    panel(CAR .. "door fl", art.wing.l), panel(CAR .. "door fr", art.wing.r), panel(CAR .. "door rl", art.fin.l), panel(CAR .. "door rr", art.fin.r),
    panel(CAR .. "body", art.cabin), panel(CAR .. "trunk", art.trunk), panel(CAR .. "bumper bars", art.rear_bumper),
    trim(CAR .. "license plates", art.rear_plate), trim(CAR .. "light bar", art.light_bar), trim(CAR .. "Bear (1)" .. CAP, art.rear_cap),
  },
  extras = object "Dust" { at = { 0, 0.2, -0.5 }, particles.puffs { playOnAwake = false, looping = true, burst = 0, rate = 30, radius = 0.6 } },
  ragdoll = { girth = 0.5 },
  dead = { nodes = {
    panel("Car Parts/door fl", art.pauldron.l), panel("Car Parts/door fr", art.pauldron.r), panel("Car Parts/door rl", art.tasset.l), panel("Car Parts/door rr", art.tasset.r),
    panel("Car Parts/" .. CHEST .. "trunk/bumper bars", art.bumper), trim("Car Parts/" .. CHEST .. "trunk/bumper bars/license plates", art.plate),
    trim("Car Parts/PoliceCap", art.cap), panel("Car Parts/body", art.cabin),
  } },
}
