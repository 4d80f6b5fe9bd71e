-- Turns a design into an animal to ride. A design has its `name`, VehicleType `type`, quadruped `rig` and `model`; the `girth`
-- (radius) of its trunk; the `extra` m/s that it runs faster than its rig; changes to its `renderer` and `mountable`; what
-- animation/mounts/animal asks for; and in its list, anything more.
local graph = require "animation/mounts/animal"

return function(design)
  local rig, girth = design.rig, design.girth
  local back, half = rig.at.Spine[2], -rig.at.Pelvis[3]
  local length = 2 * (half + girth)
  local function trunk() return CapsuleCollider { radius = girth, height = length, center = { 0, back, 0 }, axis = { 0, 0, 1 }, friction = 0 } end
  local function pivot(name, z) return object(name) { at = { 0, back, z }, Pivots { multiplier = 1.9 * back } } end
  local function hurts(name, attack, z, radius)
    return object(name) { at = { 0, back, z }, layer = "Sensor", SphereCollider { radius = radius, isTrigger = true }, DHitColliderSpecial { dAttackType = attack } }
  end
  local function stirrup(name, side)
    return {
      object(name .. " Stirrup") { at = { side * (girth + 0.08), girth - 0.5, 0.1 } },
      object(name .. " Knee") { at = { side * (girth + 0.5), girth, 1 } },
    }
  end

  return object(design.name) {
    layer = "Ridden", trunk(), AudioSource { spatialBlend = 1 },
    Rigidbody { mass = 400, continuous = true, freeze = { position = "y", rotation = "xyz" }, group = ref "." },
    Animator { graph(design), skeleton = ref "Body" },
    Animal {
      StartSpeed = "run", GroundLayer = { "Default", "Slender", "Ground" }, height = back, TurnMultiplier = 150,
      runSpeed = { lerpPosition = 2, lerpAnimator = 4, lerpRotation = 6, animator = 1.2, position = 5 * (design.extra or 0) },
      swimSpeed = { position = 12, lerpPosition = 3, lerpAnimator = 4, lerpRotation = 6 },
      canFly = design.flight ~= nil, IgnoreYDir = true, upDownSmoothness = 4, flySpeed = { position = 18, lerpPosition = 1, lerpRotation = 2 },
      SnapToGround = 25, AlingToGround = 12, maxAngleSlope = 50, FallRayDistance = 0.03, FallRayMultiplier = 0.68, FallRayInterval = 1,
      JumpHeightMultiplier = 6, AirControl = true, airMaxSpeed = rig.speeds.run, airSmoothness = 3, airRotation = 0,
    },
    FenmarkInput { enabled = false, order = 0, cameraBaseInput = true },
    pivot("Hip Pivot", -half), pivot("Chest Pivot", half), object "Water Pivot" { at = { 0, 9, 0 }, Pivots { multiplier = 10 } },

    DVehicle { vehicleType = design.type, dHitColliderSpecial = ref "Ram" },
    hurts("Ram", "Horse_Tackle", half + girth, girth + 0.5),
    Mountable(with({
      ridersLink = ref "//Saddle", leftIK = ref "//Left Stirrup", rightIK = ref "//Right Stirrup", leftKnee = ref "//Left Knee", rightKnee = ref "//Right Knee",
      OnMounted = { call("Bulk", "SetActive", false), design.mounted }, OnDismounted = { call("Bulk", "SetActive", true), design.dismounted },
    }, design.mountable)),
    object "Mount Trigger" {
      layer = "Boarding", MountTriggers { Adjustment = girth + 0.9 },
      BoxCollider { size = { 2 * girth + 2.6, 3, length + 2 }, center = { 0, 1, 0 }, isTrigger = true },
    },
    -- What the creature bumps into while it is on foot.
    object "Bulk" { layer = "Enemy", Rigidbody { isKinematic = true, group = ref ".." }, trunk() },

    object "Body" { design.model and Model(with({ design.model, drawDistance = 90 }, design.renderer)) or bone_objects(rig.bones), design.skin or false },
    override "Body" { with(hurts("Butt", "Horse_Attack", length, 1.4), { active = false }) },
    override "Body//Spine" { object "Saddle" { at = { 0, girth, 0 } }, stirrup("Left", -1), stirrup("Right", 1) },
    { table.unpack(design) },
  }
end
