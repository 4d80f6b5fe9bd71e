-- The foreman, who comes out to see who has turned the lights off. It beats its chest and brings both fists down.

local poser, poses = require "lib/rigs/poser", require "animation/enemies/poses"
local particles, P = require "lib/particles", require "lib/palette"
local S = require "lib/shapes"
local SIZE = 6
local model = require "models/enemies/monkey"(SIZE)
local rig = model.rig

local function drumming(side)
  return with(poses.arms({ -45, 0, 40 }, { -60, 0, -70 }, { Spine = { -10, 0, 0 }, Head = { -14, 0, 6 * side } }),
    { [side > 0 and "LeftUpperArm" or "RightUpperArm"] = { -70, 0, -65 * side } })
end
local RAISED = poses.arms({ -175, 0, 8 }, { -25, 0, 0 }, { Spine = { -16, 0, 0 }, Head = { 14, 0, 0 } })
local SMASH = poses.arms({ -95, 0, -8 }, { 0, 0, 0 }, { move = { 0, -0.4, 0.1 }, Pelvis = { 25, 0, 0 }, Spine = { 32, 0, 0 }, Head = { -40, 0, 0 } })

-- Each beat on its chest thumps, and shakes dust off its fur.
local LENGTH, BEATS = 2.6, { 0.12, 0.2, 0.28, 0.36 }
local thumps = each(BEATS, function(beat) return { beat * LENGTH, "PlayEffect", 0 } end)

local slam = poser.keyed(rig, {
  length = LENGTH, events = thumps,
  { 0, {} }, { 0.12, drumming(1) }, { 0.2, drumming(-1) }, { 0.28, drumming(1) }, { 0.36, drumming(-1) },
  { 0.52, RAISED }, { 0.6, RAISED }, { 0.68, SMASH }, { 0.8, SMASH }, { 1, {} },
})

-- Its brows go up and down with every blow, and it flushes red, and calms again at the next.
local function face(name, active, brow_tilt, mouth)
  return object(name) {
    active = active, at = { 0, 0.17 * SIZE, 0.05 * SIZE }, scale = SIZE,
    Model { castShadows = false, { color = P.darkBrown,
      S.box { { 0.07, 0.016, 0.02 }, at = { -0.075, 0.1, 0.222 }, rotation = { 0, 0, -brow_tilt } },
      S.box { { 0.07, 0.016, 0.02 }, at = { 0.075, 0.1, 0.222 }, rotation = { 0, 0, brow_tilt } },
      mouth or false } },
  }
end
local calm = face("Face Calm", true, 8)
local cross = face("Face Cross", false, -28, S.ellipsoid { { 0.05, 0.03, 0.02 }, at = { 0, -0.125, 0.262 }, segments = 8, rings = 3 })

return {
  name = "Big Monkey", type = "BigSaru", rig = rig, model = model.body,
  height = 9.3, radius = 2, mass = 3000, speed = 5, turnSpeed = 120, range = 7, steadfast = true,
  home = 10, giveUp = 70, start = "Chase",
  hitBoxes = { { from = { 0, 1.5, 0 }, to = { 0, 7.4, 0 }, radius = 1.7,
    receiver = HitMaterialChangerWithFace {
      skinnedMeshRenderer = ref "/Body", materials = { { color = P.white }, { color = "#FFB0A0" } }, Faces = { ref "/Body//Face Calm", ref "/Body//Face Cross" },
    } } },
  onBones = override "//Head" { calm, cross },
  extras = {
    AnimationEventEffectsOpt { Effects = { { Effect = ref "Chest Dust", Audio = ref "Chest Dust" } } },
    object "Chest Dust" {
      at = rig.at.Chest + { 0, 0, 1.2 },
      particles.puffs { playOnAwake = false, burst = 12, spread = 70, speed = { 2.5, 5 }, size = { 0.5, 1 }, colors = { P.tan, P.sand, P.cream } },
      AudioSource { "sound/enemies/chest_thump", spatialBlend = 1, minDistance = 6, maxDistance = 50, rolloffMode = "Linear" },
      PitchRandomizer { randomPercent = 12 },
    },
  },
  attacks = {
    { name = "Slam", clip = slam, window = { 1.72, 1.95 }, aim = 1.2, turnSpeed = 120, voice = "sound/enemies/monkey_roar",
      sound = "sound/enemies/monkey_slam", hit = { at = { 0, 0.8, 5 }, radius = 2.4, limb = "RIGHT_HAND" } },
  },
}
