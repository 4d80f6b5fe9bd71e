-- The boss dog: two sheep for feet, two bears for arms, a police car in each bear's paws, and a dog in charge.

local S, P, particles = require "lib/shapes", require "lib/palette", require "lib/particles"
local pieces, moves = require "models/enemies/boss_dog", require "enemies/boss_dog/moves"
local sheep, spinner = require "models/enemies/sheep_pieces", require "enemies/boss_dog/spinner"

local BOSS = ref "/Giant"
local HIP_HEIGHT = 6.6

local function hit_box(type, durability, collider)
  -- A hair over the 20 that a car is worth, so that rounding never leaves one both spent and whole.
  return object(type .. " Box") {
    layer = "EnemyHitCollider", Rigidbody { isKinematic = true }, collider,
    BossDogHitBox { bossDog = BOSS, hitType = type, Durability = durability, canDamagePer = 20.01, waitNextTime = 9 },
  }
end

local function blow(index, limb, at, radius)
  return object "Blow" {
    at = at, layer = "Enemy", CapsuleCollider { radius = radius, height = 2 * radius, isTrigger = true, enabled = false },
    EnemyHitCollider { enemyType = "BossDog", attackIndex = index, hitType = { limb } },
  }
end

local function dust(name, at, size)
  return object(name) { at = at, particles.puffs { playOnAwake = false, burst = 26, radius = 2, speed = { 8, 16 }, size = { 0.6 * size, size } } }
end

local function leg(letter, side)
  return object("Leg " .. letter) {
    at = { 1.9 * side, 0, 0 }, Model { pieces.leg },
    object "Sheep" { at = { 0, -HIP_HEIGHT, 0 }, scale = 3, Model { sheep.alive } },
    with(hit_box("Sheep", 2, CapsuleCollider { radius = 1.5, height = 6.5 }), { at = { 0, 2.8 - HIP_HEIGHT, 0 } }),
  }
end

local BUTTON = { S.cylinder { 1.1, 0.8, bevel = 0.2, color = P.red, glow = 0.6, segments = 14 } }

local function arm(letter, side)
  return object("Shoulder " .. letter) {
    at = { 4.6 * side, 4.4, 0 },
    object "Fallen Bear" {
      active = false, at = { side, -1, 1 }, scale = 4, layer = "EnemyRagdoll", Model { "models/creature/bear" },
      Rigidbody { mass = 400, angularDrag = 0.5 }, BoxCollider { size = { 0.7, 1.2, 1.5 }, center = { 0, 0.62, 0.1 } },
    },
    object "Bear" {
      Model { pieces.arm },
      override "Socket" { object "Origin" { at = { 0, 0, pieces.reach } } },
      override "//BearSpine" {
        blow(0, side > 0 and "RIGHT_HAND" or "LEFT_HAND", { 0, 0, 1.5 }, 2.4),
        object "Car Parent" {
          with(hit_box("PoliceCar" .. letter, 2, BoxCollider { size = { 4.8, 2.4, 2.8 } }), {
            at = { 0, 1, 3.4 }, object "Car" {
              at = { 0, -2, 0 }, rotation = { 0, 90 * side, 0 }, scale = 1.8, Model { pieces.car },
              object "light bar" { Model { pieces.beacons } },
            },
          }),
        },
      },
      object "Switch Base" {
        at = { 0, 1.2, 0 }, Model { S.cylinder { 1.4, 0.6, color = P.yellow, segments = 14 } },
        object "Switch" {
          at = { 0, 0.6, 0 }, layer = "Sensor", Model { BUTTON }, Rigidbody { isKinematic = true }, SphereCollider { radius = 3.2, isTrigger = true },
          Switch { Z_Normal = 0.6, Z_Pressd = 0.05, duration = 0.15, keyType = "Deer", IsOnceOK = true,
                   pressedEvent = call("/Giant", "BossDog.OnSwitchPressed", side > 0) },
        },
      },
    },
  }
end

local ARM_PARTS = { BearSpine = "//BearSpine", Origin = "//Origin", Shoulder = "", DogShoulder = "/Bear", BearRagdoll = "/Fallen Bear", switch = "//Switch" }
local arm_fields = {}
for field, path in pairs(ARM_PARTS) do
  for _, letter in ipairs { "R", "L" } do arm_fields[field .. "_" .. letter] = ref("//Shoulder " .. letter .. path) end
end

-- On a unit cube that is drawn out along the arm, with its +Z end in the ground.
local CHEVRONS = each(9, function(i)
  return S.polygon { { 0, -0.02 }, { 0.3, 0.01 }, { 0.3, 0.025 }, { 0, -0.005 }, { -0.3, 0.025 }, { -0.3, 0.01 },
                     facing = "up", twoSided = true, at = { 0, 0.66, 0.07 * i - 0.32 }, color = P.yellow }
end)

local VOICES = { "dog_bark", "dog_bark", "dog_growl", "dog_yap", "dog_howl", "dog_yelp" }

return object "Boss Dog" {
  object "Giant" {
    layer = "Enemy", Rigidbody { isKinematic = true },
    EnemyController { enemyType = "BossDog", isBoss = true, isTumbleEnabled = false, graph = ref "." },
    BossDog(with(arm_fields, {
      DogHead = ref "//Dog Head", wayCube = ref "Way", arrowParticle = ref "Way/Arrows",
      punchDuration = 0.6, punchEase = "InQuad", backDuration = 0.7, RotateCarAngles = { 130, 0, 0 }, RotatedDuration = 0.6,
      dogOnly = ref "Dog Only", bothArmEffect = ref "Clap Dust", footEffect = ref "Stomp Dust",
      impulseSource_Big = ref "Clap Dust", impulseSource_Small = ref "Stomp Dust", distance_Near = 55, distance_Far = 85,
    })),
    DogSounds { DogVoices = each(VOICES, function(name) return "sound/enemies/" .. name end), audioSource = ref "." },
    AudioSource { spatialBlend = 0.8, minDistance = 40 },  -- its voice tells which way the next blow comes from
    NavMeshAgent { radius = 3, angularSpeed = 90, acceleration = 8 }, EnemyAgentController {}, AgentAnimationController {},
    StateGraph { moves.graph }, Animator { moves.animator }, Fighter {},

    object "Hips" {
      at = { 0, HIP_HEIGHT, 0 }, leg("R", 1), leg("L", -1),
      object "Chest" { Model { pieces.torso }, arm("R", 1), arm("L", -1), object "Dog Head" { at = { 0, 8, 0.6 }, Model { pieces.head }, object "PoliceCap" { Model { pieces.cap } } } },
    },
    with(dust("Clap Dust", { 0, 0.5, 9 }, 3.4), { ImpulseSource { strength = 3, duration = 0.5 }, blow(1, "HEAD", { 0, 0, 0 }, 5) }),
    with(dust("Stomp Dust", { 1.9, 0.5, 1 }, 2.4), { ImpulseSource { strength = 1.2 }, blow(2, "RIGHT_LEG", { 0, 0, 0 }, 4.5) }),
    object "Way" {
      active = false, layer = "Ground", Rigidbody { isKinematic = true }, BoxCollider { size = 1 },
      Model { S.box { { 1, 0.02, 1 }, at = { 0, 0.5, 0 }, color = P.yellow }, materials = { "materials/glass" }, castShadows = false },
      object "Arrows" { Model { CHEVRONS, materials = { "materials/unlit" }, castShadows = false } },
    },
    with(spinner.object(BOSS), { at = { 0, 0, 5 } }),
  },
}
