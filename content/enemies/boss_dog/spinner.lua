-- The dog that was on top of the heap, as a design for its dead body and as the object that spins.

local enemy, poser = require "lib/enemies/enemy", require "lib/rigs/poser"
local rig, sheep = require "models/animals/dog_rig", require "models/enemies/sheep_pieces"

local SCALE = 6
local cap = enemy.worn(rig, "Head", { at = rig.at.Head + { 0, 0.135, 0.04 }, scale = 0.45, with(sheep.cap, { at = { 0, 0, 0 } }) })
local design = {
  name = "Dog", rig = rig, model = "models/animals/dog", scale = SCALE, height = 0, mass = 200, ragdoll = { girth = 0.14 },
  dead = { speed = 2, nodes = { { "Corgi/PoliceCap", cap } } },
}

local SPREAD = { move = { 0, -0.3, 0 }, LeftHand = { 0, 0.3, 0.7 }, RightHand = { 0, 0.3, 0.7 }, LeftFoot = { 0, 0.3, -0.7 }, RightFoot = { 0, 0.3, -0.7 } }
local HOWL = { Neck = { -25, 0, 0 }, Head = { -50, 0, 0 } }
local motion = { parameters = { Rotate = "Trigger", Dead = "Trigger" }, layers = { {
  states = {
    { "Idle", rig.clips.idle }, { "Rotate", poser.keyed(rig, { length = 0.3, { 0, {} }, { 1, SPREAD } }) },
    { "Dead", with(poser.keyed(rig, { length = 1.6, { 0, {} }, { 0.3, HOWL }, { 1, HOWL } }), { events = { { 1.5, "_ChangeRagdoll" } } }) },
  },
  any = { { "Rotate", "Rotate" }, { "Dead", "Dead" } },
} } }

local function spinner(boss)
  return object "Dog Only" {
    active = false, layer = "Enemy", Rigidbody { isKinematic = true },
    BossDogOnly {
      animator = ref "//Corgi", autoRotate = ref "Spin", hitCollider = ref "Spin/Hurt", rotateSound = ref "Spin", endBGM = ref "Fanfare",
      ragdollPrefab = "prefabs/enemies/bodies/boss_dog",
    },
    NavMeshAgent { radius = 2, angularSpeed = 200, acceleration = 3 }, EnemyAgentController {},
    StateGraph { { start = "Dazed", states = {
      Dazed = { TimeTransition { 3, "Chase" } },
      Chase = { OutputBrambokTransform { outputSlot = "Deer" }, AgentFollow { target = "Deer", speed = 4.5, stoppingDistance = 1 }, TimeTransition { 5, "Dizzy" } },
      Dizzy = { TimeTransition { 4, "Chase" } }, Dead = {},
    } } },
    object "Hit Box" {
      layer = "EnemyHitCollider", CapsuleCollider { radius = 2, height = 5, center = { 0, 1.8, 0 } },
      BossDogHitBox { bossDog = boss, hitType = "Dog", Durability = 3 },
    },
    object "Fanfare" { AudioSource { "sound/cutscenes/sting", group = "BGM" } },
    object "Spin" {
      AutoRotate { RotationSpeed = { 0, 720, 0 }, enabled = false }, AudioSource { "sound/enemies/swish", loop = true, spatialBlend = 0.8, minDistance = 12 },
      object "Hurt" {
        layer = "Enemy", SphereCollider { radius = 2.1, center = { 0, 1, 0 }, isTrigger = true },
        EnemyHitColliderSpecial { enemyType = "BossDog", attackIndex = 3, IsActive = false },
      },
      object "Corgi" {
        scale = SCALE, Model { design.model }, Animator { motion }, BossDogOnlyChild { bossDogOnly = ref "../.." },
        object "PoliceCap" { MeshRenderer { mesh = cap, skeleton = ref ".." } },
      },
    },
  }
end

return { design = design, object = spinner }
