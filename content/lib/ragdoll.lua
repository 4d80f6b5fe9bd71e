-- Builds the object "Puppet": a Puppet component over a rigid body for each of some bones. The body for the
-- bone Neck is the object "NeckBody", which can be referred to and overridden like any other.
--
--   ragdoll.quadruped(rig, { skeleton = ref "../Body", mass = 50, layer = "DeerRagdoll" })
--
-- It stands where the skeleton's model does, at the same scale. Options:
--   skeleton   the object that has the bones below it      mass     of the whole, in kg
--   layer      of the trunk's bodies; "EnemyRagdoll"       girth    the trunk's radius
--   simple     limbs without knees, for crowds             puppet   more fields for the Puppet
--   extras     function(bone name) that gives what else each body has, such as components or a tag

local vec = require "lib/vec"

local ragdoll = {}

local SPIN = 18          -- rad/s; limbs need more than the usual cap to flail
local STEADINESS = 2.5   -- times the true inertia, which keeps light limbs from whipping
-- The limbs of one enemy pass through those of another, though not through its trunk, so that the dead still
-- heap up: a heap of a dozen whose every limb met every other would be thousands of pairs to test each step.
local LIMBS = { EnemyRagdoll = "EnemyLimb" }

local function joint_of(part, holder, along)
  if part.bend then return HingeJoint { connectedBody = holder, axis = { 1, 0, 0 }, limits = part.bend } end
  return RagdollJoint { connectedBody = holder, axis = along, swing = part.swing, twist = part.twist }
end

-- `parts` are rows, the pelvis first and parents before children:
--   { bone, parent =, from =, to =, radius =, share =, and swing =, twist = or bend = { least, most }, trunk = }
-- The pelvis and the parts marked `trunk` are on the layer of the options, the limbs on that layer's own.
-- A part is a capsule between two points of the model (`from` is its bone's place by default) that has `share`
-- parts of the mass.
function ragdoll.build(bones, parts, options)
  local at, shares = {}, 0
  for _, row in ipairs(bones) do at[row.name] = vec(row.at) end
  for _, part in ipairs(parts) do shares = shares + part.share end
  local root = parts[1][1]

  local function body(part)
    local name, is_root = part[1], part[1] == root
    local from, to = vec(part.from or at[name]), vec(part.to)
    local holder = not is_root and ref(part.parent == root and ".." or "../" .. part.parent .. "Body")
    local layer = options.layer or "EnemyRagdoll"
    return object(name .. "Body")(with({
      at = is_root and at[name] or at[name] - at[root],
      layer = (is_root or part.trunk) and layer or LIMBS[layer] or layer,
      Rigidbody {
        mass = (options.mass or 50) * part.share / shares, isKinematic = true, group = ref(is_root and "." or ".."),
        drag = 0.05, angularDrag = 0.8, maxAngularVelocity = SPIN, inertiaScale = STEADINESS, continuous = true,
      },
      CapsuleCollider {
        center = from:lerp(to, 0.5) - at[name], axis = (to - from):unit(), height = (to - from):length(),
        radius = part.radius, bounce = 0.2,
      },
      holder and joint_of(part, holder, (to - from):unit()),
    }, options.extras and options.extras(name)))
  end

  local limbs = each(parts, function(part, index) return index > 1 and body(part) or nil end)
  local muscles = each(parts, function(part, index)
    return { part[1], ref(root .. "Body" .. (index > 1 and "/" .. part[1] .. "Body" or "")) }
  end)
  return object "Puppet" {
    Puppet(with({ skeleton = options.skeleton, muscles = muscles }, options.puppet)),
    with(body(parts[1]), limbs),
  }
end

-- Both limbs of a pair. `limb` is { upper bone, lower bone, end bone, parent =, radius =, swing =, bend =, ... }.
local function add_limbs(parts, rig, limb, simple)
  for _, side in ipairs { "Left", "Right" } do
    local upper, lower, tip = side .. limb[1], side .. limb[2], vec(rig.at[side .. limb[3]])
    if limb.stands then tip = vec(tip.x, 0, tip.z) end
    parts[#parts + 1] = {
      upper, parent = limb.parent, to = simple and tip or rig.at[lower], radius = limb.radius,
      share = simple and 2 * limb.share or limb.share, swing = limb.swing, twist = 20,
    }
    if not simple then
      parts[#parts + 1] = { lower, parent = upper, to = tip, radius = 0.8 * limb.radius, share = 0.8 * limb.share, bend = limb.bend }
    end
  end
end

-- Pelvis, Chest, Neck and the legs. The head has no body: it rides on the neck, or leaves it.
function ragdoll.quadruped(rig, options)
  local at, girth = rig.at, options.girth or 0.27 * rig.leg
  local along, neck = vec(0, 0, girth), vec(at.Head) - at.Neck
  local parts = {
    { "Pelvis", from = at.Pelvis - along, to = at.Spine + along, radius = girth, share = 11 },
    { "Chest", parent = "Pelvis", from = at.Spine - along * 0.5, to = at.Chest + along * 1.2, radius = girth, share = 11, swing = 25, twist = 20, trunk = true },
    { "Neck", parent = "Chest", to = at.Head + neck:unit() * 0.5 * girth, radius = 0.55 * girth, share = 7, swing = 65, twist = 30 },
  }
  local radius = 0.09 * rig.leg
  add_limbs(parts, rig, { "Thigh", "Shin", "Foot", parent = "Pelvis", radius = radius, share = 3, swing = 75, bend = { -100, 25 }, stands = true }, options.simple)
  add_limbs(parts, rig, { "UpperArm", "Forearm", "Hand", parent = "Chest", radius = radius, share = 3, swing = 80, bend = { -10, 120 }, stands = true }, options.simple)
  return ragdoll.build(rig.bones, parts, options)
end

-- Pelvis, Chest, Neck (which carries the head, and is left out of a simple one), arms and legs.
function ragdoll.biped(rig, options)
  local at, girth = rig.at, options.girth or 0.19 * rig.leg
  local crown = at.Head + vec(0, 1.6 * girth, 0)
  local parts = {
    { "Pelvis", from = at.Pelvis - vec(0, girth, 0), to = at.Chest, radius = girth, share = 12 },
    { "Chest", parent = "Pelvis", from = at.Spine, to = options.simple and crown or at.Neck, radius = girth, share = 12, swing = 35, twist = 25, trunk = true },
  }
  if not options.simple then
    parts[3] = { "Neck", parent = "Chest", to = crown, radius = 0.8 * girth, share = 5, swing = 40, twist = 45 }
  end
  add_limbs(parts, rig, { "Thigh", "Shin", "Foot", parent = "Pelvis", radius = 0.5 * girth, share = 4.5, swing = 65, bend = { -5, 130 }, stands = true }, options.simple)
  add_limbs(parts, rig, { "UpperArm", "Forearm", "Hand", parent = "Chest", radius = 0.38 * girth, share = 2.5, swing = 80, bend = { -130, 5 } }, options.simple)
  return ragdoll.build(rig.bones, parts, options)
end

return ragdoll
