-- Makes an enemy, its dead body and its figure for cut-scenes from one design. See docs/enemies.md.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local brain, motion, ragdoll = require "lib/enemies/brain", require "lib/enemies/motion", require "lib/ragdoll"

local enemy = {}

local GIANT = 2  -- metres of radius; giants are landmarks, and stay in sight

local WARNING = {
  color = P.red, glow = 1, smooth = false,
  S.box { { 0.08, 0.36, 0.08 }, base = { 0, 0.17, 0 }, taper = { 1.9, 1.9 } },
  S.box { { 0.11, 0.11, 0.11 }, base = { 0, 0, 0 } },
}

local function under(bone, body) return override("Body//" .. bone)(body) end

-- A model of `shapes`, given where they are on the figure at rest, that goes with one bone.
function enemy.worn(rig, bone, shapes)
  return { bones = { { name = bone, at = rig.at[bone] } }, shapes }
end

-- The objects on the paths of `nodes`, which stand apart from the skeleton, so that any name may be on a path.
local function path_objects(nodes)
  local tops, made = {}, {}
  for _, node in ipairs(nodes or {}) do
    local path, holder = "", tops
    for name in node[1]:gmatch("[^/]+") do
      path = path .. "/" .. name
      if not made[path] then
        made[path] = object(name) {}
        table.insert(holder, made[path])
      end
      holder = made[path]
    end
    local up = path:gsub("/[^/]+", "../")
    local renderer = with(node, { mesh = node[2], compact = true, skeleton = ref(up .. "Body") })
    renderer[1], renderer[2] = nil, nil
    table.insert(holder, MeshRenderer(renderer))
  end
  return tops
end

local function looks(design, nodes, offset)
  return {
    object "Body" { at = offset, Model(with({ design.model, compact = true }, design.renderer)), design.onBones or false },
    path_objects(nodes),
  }
end

local function capsule(shape, origin, fields)
  local from, to = vec(shape.from or shape.at), vec(shape.to or shape.at)
  local along = to - from
  return CapsuleCollider(with({
    center = from:lerp(to, 0.5) - origin, radius = shape.radius, height = along:length() + 2 * shape.radius,
    axis = along:length() > 0 and along:unit() or nil,
  }, fields))
end

-- One that can go limp can be picked up alive: by a hit box while it stands, and by its hips once it is down.
local function live_handle()
  return Grabbable { _enemyController = ref "/", GrabTarget = ref "/Puppet/PelvisBody" }
end

-- One on a bone needs a body of its own; the others are the shape of the enemy's.
local function hit_box(design, box)
  local made = object(box.name or "HitBox") {
    layer = "EnemyHitCollider", box.bone and Rigidbody { isKinematic = true } or false,
    capsule(box, box.bone and design.rig.at[box.bone] or vec(0, 0, 0), { bounce = 0.35 }),
    box.receiver or EnemyHitBox { Durability = box.Durability }, design.tumble and EnemyBlowOff {} or false,
    tag = design.tumble == "limp" and "Grabbable" or nil, design.tumble == "limp" and live_handle(),
  }
  return box.bone and under(box.bone, { made }) or made
end

local function attack_collider(design, attack, index)
  local hit = attack.hit
  if not hit then return nil end
  local made = object(attack.name .. " Collider") {
    layer = "Enemy", capsule(hit, hit.bone and design.rig.at[hit.bone] or vec(0, 0, 0), { isTrigger = true, enabled = false }),
    EnemyHitCollider { enemyType = design.type, attackIndex = attack.index or index - 1, hitType = { hit.limb or "HEAD" } },
    attack.fling and AttackForce(attack.fling) or false,
  }
  return hit.bone and under(hit.bone, { made }) or made
end

local function puppet(design, options)
  options = with({ skeleton = ref "../Body", mass = design.mass, simple = true }, with(design.ragdoll or {}, options))
  if options.parts then return ragdoll.build(design.rig.bones, options.parts, options) end
  return (design.rig.at.Tail and ragdoll.quadruped or ragdoll.biped)(design.rig, options)
end

-- One that `watches` turns those bones, by their weights, toward the deer while it is in view.
local function watcher(design)
  if not design.watches then return false end
  return LookAtDeer { LimitAngle = 75, Smoothness = 3, Bones = each(design.watches, function(bone)
    return { ref("Body//" .. bone[1]), weight = bone[2] }
  end) }
end

local function animated(design)
  return { Animator { motion(design), skeleton = ref "Body", restsUnseen = true }, Fighter {} }
end

function enemy.prefab(design)
  local limp, stiff = design.tumble == "limp", design.tumble == "stiff"
  local mind = design.graph or brain.hunter(design)
  return object(design.name) {
    layer = "Enemy", scale = design.scale,
    (design.controller or EnemyController)(with({
      enemyType = design.type, animator = ref ".", graph = ref ".", HPBarAndRagdollPosition = ref "Crown",
      isTumbleEnabled = limp or stiff, puppet = limp and ref "Puppet" or nil, waitToRevive = limp and 3 or nil,
    }, design.fields)),
    Rigidbody { mass = design.mass, isKinematic = true, drag = 0.9, angularDrag = 1.2, maxAngularVelocity = 10 },
    stiff and Topple {},
    design.radius < GIANT and CharacterDistanceChecker { obj = ref "." },
    NavMeshAgent { radius = design.radius, angularSpeed = design.turnSpeed or 420, acceleration = 4 * design.speed },
    EnemyAgentController(design.agent or {}), AgentAnimationController {}, StateGraph { mind },
    animated(design), watcher(design),
    looks(design, design.nodes),
    object "Crown" { at = { 0, design.height, 0 } },
    object "Warning" {
      at = { 0, design.height * 1.15, 0 }, scale = math.sqrt(design.height), active = false,
      MeshRenderer { mesh = WARNING, castShadows = false },
    },
    each(design.hitBoxes, function(box) return hit_box(design, box) end),
    each(design.attacks or {}, function(attack, index) return attack_collider(design, attack, index) end),
    limp and { puppet(design), override "Puppet/PelvisBody" { tag = "Grabbable", live_handle() } },
    design.extras or false,
  }
end

-- It is made where the living one's crown was, so it hangs below its own origin.
function enemy.dead_body(design)
  local feet, dead = { 0, -design.height, 0 }, design.dead or {}
  return object(design.name .. " Body") {
    scale = design.scale,
    DeadBody { speed = dead.speed },
    looks(with(design, { model = dead.model }), dead.nodes, feet),
    with(puppet(design, { puppet = { state = "Dead" } }), { at = feet }),
    override "Puppet/PelvisBody" { tag = "Grabbable" },
    dead.extras or false,
  }
end

-- An actor without a will of its own.
function enemy.figure(design)
  return object(design.name) { scale = design.scale, animated(design), looks(design, design.figureNodes or design.nodes) }
end

return enemy
