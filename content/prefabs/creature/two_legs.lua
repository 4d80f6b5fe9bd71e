-- The creature's upright body. It is completed by "brambok".

local particles, P = require "lib/particles", require "lib/palette"
local rig, bodies, swords = require "models/creature/human_rig", require "models/creature/upright", require "models/combat/swords"

-- They are a mesh of their own, since they make way for guns.
local ANTLERS = require "models/creature/upright_antlers"

local function skin(name, mesh)
  return object("Upright " .. name) { active = false, MeshRenderer { mesh = mesh, skeleton = ref "../../Bones" } }
end

-- Far larger than the fist or the blade, and in front of the body whatever the arm is doing.
local function blow(name, hit_type, attack, radius, reach)
  return object(name) {
    at = { 0, 1.1, reach - radius }, layer = "Sensor", Rigidbody { isKinematic = true },
    CapsuleCollider { radius = radius, height = 2.6 * radius, axis = { 1, 0, 0 }, isTrigger = true, enabled = false },
    DHitCollider { hitType = { hit_type }, dAttackType = attack },
  }
end

local function trail(name, at, color, width)
  return object(name) { at = at, TrailRenderer { time = 0.18, width = width, endWidth = 0, glow = 1, color = color, endColor = P.alpha(color, 0) } }
end

local function sword(name, mesh, color)
  return object(name) { at = { 0, -0.08, 0 }, MeshRenderer { mesh = mesh }, trail("Streak", { 0, 0.05, 1.45 }, P.alpha(color, 0.8), 0.4) }
end

return object "Human" {
  layer = "Deer", tag = "Player",
  Rigidbody { mass = 150, continuous = true, isKinematic = true },
  CapsuleCollider { radius = 0.33, height = 1.9, center = { 0, 0.95, 0 }, friction = 0, enabled = false },
  Animator { "animation/creature/upright", skeleton = ref "Figure/Bones" },
  require "lib/creature_abilities",
  DHuman { input = ref ".", engine = ref "." },
  Fighter {},
  FullBodyIK { hand = ref "Figure/Bones//RightHand", spine = { ref "Figure/Bones//Chest" }, target = ref "//Hold Point", enabled = false },

  object "Figure" {
    object "Bones" {
      bone_objects(rig.bones),
      override "//Swing" { object "Hold Point" { at = { 0.22, -0.05, 0.62 } } },
      -- What is held goes to whichever hand is shown ("lib/equipment/outfit").
      override "//RightHand" {
        object "Hand Mount" {
          object "Grip" { layer = "Held", Rigidbody { isKinematic = true }, HingeJoint { axis = { 1, 0, 0 } } },
          sword("Held Katana", swords.katana, P.white), sword("Held Saber", swords.saber, P.neonGreen),
        },
      },
      each({ "Left", "Right" }, function(side)
        return override("//" .. side .. "Forearm") { trail(side .. "Trail", { 0, -0.35, 0 }, P.alpha(P.white, 0.6), 0.14) }
      end),
      override "//Spine" {
        -- The hit box is long for a body on all fours, and the loaf too; these stand them on end.
        object "Upright Hit Point" { rotation = { -90, 0, 0 } },
        object "BreadRest" { at = { 0, -0.25, 0 }, rotation = { -90, 0, 180 } },
      },
      override "//Head" { object "BreadFrontTarget" { at = { 0, 0.1, 0 } } },
      override "//RightShin" { object "BreadBackTarget" { at = { -0.15, -0.5, 0 } } },
      override "//Chest" {
        object "Rocket" {
          at = { 0, 0, -0.3 },
          particles.puffs {
            playOnAwake = false, looping = true, burst = 0, rate = 140, duration = 1, direction = { 0, -0.5, -1 }, spread = 20, radius = 0.2, glow = 0.9,
            speed = { 1, 3 }, lifetime = { 0.1, 0.2 }, size = { 0.18, 0.36 }, colors = { P.white }, colorOverLife = { P.butter, P.fire, P.red },
          },
        },
      },
    },
    object "HumanMesh" {
      MeshRenderer { mesh = bodies.deer, skeleton = ref "../Bones" },
      object "Upright Antlers" { MeshRenderer { mesh = ANTLERS, skeleton = ref "../../Bones" } },
      skin("Tiger", bodies.tiger), skin("Bear", bodies.bear), skin("Giraffe", bodies.giraffe),
      prefab "prefabs/people/person" {
        name = "Upright You", active = false, scale = 1.3,
        CharacterCustomController { IsYou = true },
        FullBodyIK { hand = ref "Bones//RightHand", spine = { ref "Bones//Chest" }, target = ref "//Hold Point", enabled = false },
        require "lib/climbing_hands" (),
        Animator { "animation/people/upright" }, AnimationConverter { from = ref "../../..", animType = "Human" },
      },
    },
  },

  blow("Left Jab", "LEFT_HAND", "PunchRuch", 1, 2.4), blow("Right Jab", "RIGHT_HAND", "PunchRuch", 1, 2.4),
  blow("Hammer Blow", "HEAD", "PunchFinish", 1.4, 3),
  blow("Katana Cut", "LEFT_LEG", "Katana", 2, 3.4), blow("Saber Cut", "RIGHT_LEG", "LightSaber", 2, 3.4),
  object "Ram" {
    active = false, layer = "Sensor", DHitColliderSpecial { dAttackType = "Human_Tackle" },
    BoxCollider { size = { 1.5, 1.7, 2.4 }, center = { 0, 1.1, 1 }, isTrigger = true },
  },
  object "Reach" {
    layer = "Sensor", Rigidbody { isKinematic = true }, SphereCollider { radius = 1.9, center = { 0, 0.7, 0.4 }, isTrigger = true },
    DTreasureChecker {},
    DGrabChecker {
      joint = ref "//Grip", fullBody = ref "..", fullBodyList = { ref "../Figure/HumanMesh/Upright You" }, humanFighter = ref "..",
      GrabObjects = { Katana = ref "//Held Katana", Lightsaber = ref "//Held Saber" },
    },
  },

  object "Middle" { at = { 0, 1.15, 0 } },
  object "Drum" { AudioSource { clip = "sound/creature/rocket_drum", loop = true } },
  object "Impact" {
    AudioSource { clip = "sound/effects/stomp" },
    particles.puffs { playOnAwake = false, emitter = "Ring", radius = 0.6, burst = 18, spread = 90, speed = { 4, 7 }, size = { 0.25, 0.5 } },
  },
}
