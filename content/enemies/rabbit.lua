-- The marksman. It kneels, sweeps its laser slowly after the deer, and fires for as long as the dot is on it.

local enemy = require "lib/enemies/enemy"
local art, moves = require "models/enemies/rabbit", require "animation/enemies/rabbit"

local function cap(path) return { path, enemy.worn(art.rig, "Head", art.cap) } end

return {
  name = "Rabbit", type = "Rabbit", rig = art.rig, model = art.body, renderer = { farMesh = art.far, farDistance = 26 },
  height = 1.9, radius = 0.45, mass = 25, speed = moves.speed, range = 17, tumble = "stiff", idle = moves.idle, move = moves.hop,
  hitBoxes = { { from = { 0, 0.45, 0 }, to = { 0, 1.25, 0 }, radius = 0.45 } },
  attacks = {
    { name = "Snipe", clip = moves.aim, aim = 0.9, window = { 0.9, 3.1 }, rest = 1.2, voice = "sound/enemies/rabbit_aim",
      during = { ActivateOtherGameObject { Target = ref "Laser" }, AgentLookAtDeer { angularSpeed = 12 } } },
  },
  nodes = { cap "Anim root/Rabbit/CG/Pelvis/Spine/Spine1/Neck/Head/PoliceCap" },
  extras = {
    EnemyGun { gunType = "RabbitGun", laserSight = ref "Laser", FireFXParent = { ref "Laser/Start" } },
    -- Where the muzzle is while it kneels, toed in to cross its line of sight.
    object "Laser" {
      at = art.muzzle - { 0, 0.14, 0 }, rotation = { 0.4, -1.9, 0 }, active = false,
      LaserSight { startTransform = ref "Start", hitPointSphere = ref "Dot", lineRenderer = ref ".", maxDistance = 30,
                   IgnoreLayer = { except = { "Default", "Slender", "Ground", "DeerHitCollider" } } },
      LineRenderer { positions = { { 0, 0, 0 }, { 0, 0, 0 } }, useWorldSpace = false, width = 0.04, color = "#FF3030C0", glow = 1 },
      object "Start" {},
      object "Dot" { MeshRenderer { mesh = art.dot, castShadows = false } },
    },
  },
  ragdoll = { girth = 0.27 },
  dead = { nodes = { cap "Destroy Obj/PoliceCap" } },
}
