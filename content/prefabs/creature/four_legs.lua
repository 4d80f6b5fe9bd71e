-- The creature's four-legged body: everything that walks. It is completed by "brambok".

local particles, P = require "lib/particles", require "lib/palette"
local rig = require "models/creature/deer_rig"

local GROUND = { "Default", "Slender", "Ground" }
local PIVOT_HEIGHT = 0.85

local function pivot(name, at, length)
  return object(name) { at = at, Pivots { multiplier = length } }
end

local function hoof(bone)
  return override("//" .. bone) {
    object "Step" {
      at = { 0, 0.03 - rig.at[bone][2], 0 }, layer = "Sensor",
      SphereCollider { radius = 0.07, isTrigger = true }, DStepTrigger { WaitNextStep = 0.09 },
    },
  }
end

local function dust(name, colors)
  return object(name) {
    active = false,
    particles.puffs { burst = 0, playOnAwake = false, size = { 0.1, 0.22 }, speed = { 0.6, 1.6 }, radius = 0.05,
      lifetime = { 0.3, 0.55 }, colors = colors },
  }
end

return object "Character" {
  layer = "Deer",
  Rigidbody { mass = 60, continuous = true, freeze = { position = "y", rotation = "xyz" } },
  -- It rides clear of kerbs and steps, which the pivots' rays carry it over.
  CapsuleCollider { radius = 0.34, height = 1.45, center = { 0, 0.82, 0.08 }, axis = { 0, 0, 1 }, friction = 0 },
  -- The legs, down to a car's sill and the knees of a stride, but still over a kerb.
  object "Legs" { layer = "Deer", CapsuleCollider { radius = 0.22, height = 1.6, center = { 0, 0.52, 0.1 }, axis = { 0, 0, 1 }, friction = 0 } },
  GravityController { localGravity = { 0, -11, 0 } },
  Animator { "animation/creature/deer" },
  AudioSource {},

  Animal {
    StartSpeed = "run", GroundLayer = GROUND, height = PIVOT_HEIGHT, TurnMultiplier = 240,
    runSpeed = { lerpPosition = 4, lerpAnimator = 4, lerpRotation = 8 },
    swimSpeed = { position = 9, lerpPosition = 3, lerpAnimator = 4, lerpRotation = 6 },
    SnapToGround = 25, AlingToGround = 12, maxAngleSlope = 50,
    FallRayDistance = 0.03, FallRayMultiplier = 0.68, FallRayInterval = 1, WaterRayInterval = 1, waterLine = -0.02,
    JumpHeightMultiplier = 7, AirControl = true, airMaxSpeed = 9.5, airSmoothness = 3, airRotation = 0,
    OnSwim = { call("Splash", "ParticleSystem.Play"), call("Splash", "AudioSource.Play") },
  },
  FenmarkInput { order = 0, cameraBaseInput = true },
  pivot("Hip Pivot", { 0, PIVOT_HEIGHT, -0.32 }, 1.6),
  pivot("Chest Pivot", { 0, PIVOT_HEIGHT, 0.32 }, 1.6),
  pivot("Water Pivot", { 0, 9, 0 }, 10),

  prefab "prefabs/creature/deer_figure" {},
  object "Fade" { at = { 0, 1, 0 }, TransparentShaderController { smeshRenderer = ref "../Figure/DeerMesh", tStartDistance = 1.1 } },
  LookAt { UseCamera = true, LimitAngle = 85, Bones = {
    { ref "Figure//Neck", weight = 0.3 }, { ref "Figure//Head", weight = 0.45, offset = { -6, 0, 0 } },
  } },

  StepsManager {
    GroundLayer = GROUND, Dust = ref "Dust", Dust_Sea = ref "Spray", DustParent = ref ".", DustParticles = 2,
    StepsVolume = 0.3, clips = each(3, function(i) return "sound/creature/step_" .. i end),
  },
  each({ "LeftHand", "RightHand", "LeftFoot", "RightFoot" }, hoof),
  dust("Dust", { P.cream, P.stone }),
  dust("Spray", { P.white, P.sky }),
  prefab "prefabs/effects/splash" {
    at = { 0, 0.8, 0 },
    ParticleSystem { playOnAwake = false, destroyWhenDone = false },
    override "Crown" { ParticleSystem { playOnAwake = false } },
    override "Ripples" { ParticleSystem { playOnAwake = false } },
    AudioSource { clip = "sound/creature/splash" },
  },

  object "Middle" { at = { 0, 0.9, 0 } },
  -- The blob shadow goes where the body goes, but keeps pointing down however the body tips.
  object "Shadow" { at = { 0, 0.8, 0 }, rotation = { 90, 0, 0 }, Projector {}, ProjectorsDirection { ignoreLayers = { except = GROUND } } },
  -- Holds the body up while the game is paused.
  object "Pause Stand" { layer = "Deer", BoxCollider { size = { 0.4, 0.5, 0.8 }, center = { 0, 0.3, 0 }, enabled = false } },
}
