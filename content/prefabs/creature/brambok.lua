-- The player: the creature's bodies, its puppet, its camera and its input. Place it where play starts.

local camera_targets, ragdoll = require "lib/camera_targets", require "lib/ragdoll"
local rig = require "models/creature/deer_rig"
local vec = require "lib/vec"

local NECK_REACH = 70

-- Tried in turn, as degrees { up, right } of the middle of the screen. The middle mostly meets the road,
-- which does not count, so a far building is caught well above the ground and the swing has some lift.
local AIM = { { 0, 0 }, { 19, 0 }, { 11, 0 }, { 19, -6 }, { 19, 6 }, { 11, -6 }, { 11, 6 }, { 26, 0 } }

-- Enemies are small, and the aim would otherwise jump over them to the house behind. So right after the middle
-- comes a fan of rays that see nothing else.
local ENEMIES_ONLY = { except = { "EnemyHitCollider" } }
for _, right in ipairs { 4, -4, 2, -2, 0 } do
  for _, up in ipairs { 5, 3, 1, -2, -5, -9, -14 } do table.insert(AIM, 2, { up, right, ignores = ENEMIES_ONLY }) end
end

local function aim_ray(angles, index)
  return object("Ray" .. index) { rotation = { -angles[1], angles[2], 0 }, RaycastDraw { distance = NECK_REACH, IgnoreLayer = angles.ignores } }
end

local function skinned(name)
  return ref("Character/Figure/" .. name)
end

local function bread_end(name)
  local target = "//Bread" .. name .. "Target"
  return { CCDIK = ref(name .. "Solver"), Target_Normal = ref("/Character" .. target), Target_Human = ref("/Human" .. target) }
end

return object "Brambok" {
  BrambokManager {
    HeadControllerScript = ref "Character", DHitboxScript = ref "//Hit Box", DBreadScript = ref "Bread",
    ProjectorScript = ref "Character/Shadow", Animator_Normal = ref "Character", BrambokCamera = ref "//Main Camera",
    DHumanScript = ref "Human", Animator_Human = ref "Human", SpeedEffectScript = ref ".",
    DGrabCheckerScript = ref "Human/Reach", DTreasureChecker = ref "Human/Reach",
    CameraShakeScript = ref "//Virtual Camera", DEquipCheckerScript = ref "//Equip Reach", DRiderScript = ref "Rider",
    BrambokPuppet = ref "Puppet", BrambokPuppetPelvisRigidbody = ref "//PelvisBody",
    BrambokPuppetNeckRigidbody = ref "//NeckBody", inPauseCollider = ref "Character/Pause Stand",
  },
  DInputManager {}, DPosition { RiderPosiTra = ref "Character" }, DHead {}, PhotoButton {},
  DStatus {},
  DAttack {
    InAttackCollider = ref "//Attack Reach", beamStartTransform = ref "//Beam Muzzle",
    BeamList = { { ref "//Charging Light" }, { ref "//Charged Light" } },
    EffectEventList = each({ "Stamp", "Swipe", "Claws" }, function(name) return call("//" .. name, "ParticleSystem.Play") end),
  },
  DPhoto { SelfieObj = ref "//Selfie" },
  DMesh {
    NormalSMR = skinned "DeerMesh", BreadSMR = ref "Bread",
    DLC_NormalSet = { skinned "TigerMesh", skinned "BearMesh", ref "Character/You", skinned "GiraffeMesh" },
    RideSMR = ref "Rider/Figure", HumanSMR = ref "Human//HumanMesh",
    DLC_HumanSet = each({ "Tiger", "Bear", "You", "Giraffe" }, function(name) return ref("Human//Upright " .. name) end),
    Antlers = { ref "Character//Antlers", ref "Character//SpaceAntlers" }, AntlersMaterialSet = { {}, { glow = 1 } },
    skinChanged = call("Boots", "DEquip_Boots.SkinChanged"),
  },
  SkinAnimationManager { deer_human = ref "Human", HumanAnims = { ref "Human//Upright You" } },
  SpeedEffect {
    requireSpeed = 8, camEffect = ref "//Speed Lines", humanTPE = ref "Human", attackBox = ref "Human/Ram",
    humanRocket = ref "Human//Rocket", drum_Call = ref "Human/Drum", maxVolume = 0.7,
    trail_L = ref "Human//LeftTrail", trail_R = ref "Human//RightTrail",
  },
  camera_targets {
    rig = "Camera Rig", normal = "Character/Middle", ragdoll = "//PelvisBody", ride = "Rider/Middle",
    human = "Human/Middle",
  },

  prefab "prefabs/creature/four_legs" {
    HeadController {
      headTransform = ref "Figure//Head", neckTransform = ref "Figure//Neck", pelvisTransform = ref "Figure/Pelvis",
      spring = ref "//NeckBody", stuckPosiObj_original = "prefabs/creature/stuck_mark",
      backAnimBuffer = { -75, 0, 0 }, frontAnimBuffer = { 25, 0, 0 }, headBackEase = "OutQuad",
      headStuckRotationBuffer = { 70, 180, 0 }, antlerReach = 0.4, neckSpeed = 0.008,
      -- What a ridden dragon looks at: where the player aims.
      target_long = ref "/Camera Rig/Pivot/Aim/Far",
      launched = call("Whoosh", "AudioSource.Play"), stoodUp = call(".", "Animator.Play", "Get Up"),
    },
    RayController {
      order = 2, raycastDrawsParent = ref "/Camera Rig/Pivot/Aim", toTra = ref "/Camera Rig/Pivot/Aim/Far",
      fromTra = ref "/Camera Rig/Pivot/Aim", TargetBackSpeed = 22,
      ignoreLayer = { except = { "Default", "Slender", "Ground", "Enemy", "EnemyHitCollider" } },
    },
    object "Whoosh" { AudioSource { clip = "sound/creature/neck_stretch" } },
    override "//Head" { object "Hook" { Rigidbody { isKinematic = true } } },
    require "lib/creature_combat",
    prefab "prefabs/creature/selfie" {},
    prefab "prefabs/creature/you" { active = false, AnimationConverter { from = ref ".." } },
  },

  prefab "prefabs/creature/two_legs" {
    DHuman { fourLegsCollider = ref "../Character" }, tpPlayerInput { m_Camera = ref "/Camera Rig/Pivot" },
  },

  object "Rider" {
    DRider { DVehicleCheckerScript = ref "Vehicle Check", Rider3rdPersonScript = ref ".", deerCollisionBox = ref "../Character" },
    require "lib/mounts/rider",
    object "Middle" { at = { 0, 0.3, 0 } },
    object "Vehicle Check" {
      layer = "Boarding", Rigidbody { isKinematic = true },
      SphereCollider { radius = 0.8, center = { 0, 0.6, 0 }, isTrigger = true }, DVehicleChecker {}, DMountChecker { rider = ref ".." },
    },
  },

  ragdoll.quadruped(rig, { skeleton = ref "../Character", mass = 70, layer = "DeerRagdoll", puppet = { mappingWeight = 0 } }),
  override "//PelvisBody" { DAddForce { force = 520, forceMode = "Impulse" } },
  override "//NeckBody" {
    SpringJoint {
      connectedBody = ref "//Hook", anchor = vec(rig.at.Head) - rig.at.Neck,
      spring = 0, damper = 45, maxDistance = 1, maxSpeed = 30,
    },
  },

  prefab "prefabs/creature/bread" {
    MeshRenderer { enabled = false },
    DBread { BreadInfos = { bread_end "Front", bread_end "Back" }, BreadPositions = { Normal = ref "/Character//BreadRest", Human = ref "/Human//BreadRest" } },
  },

  require "lib/equipment/outfit",

  prefab "prefabs/creature/camera_rig" {
    override "//Main Camera" { prefab "prefabs/effects/speed_lines" {} },
    override "Pivot" { object "Aim" { each(AIM, aim_ray), object "Far" { at = { 0, 0, NECK_REACH } } } },
    -- The rig goes with whichever body is in use, and faces the way the player looks.
    object "Civil Check" { at = { 0, 0.2, 0 }, DCivilChecker { startDistance = 0, distance = 5, ignoreLayer = { except = { "Civil" } } } },
    object "Police Check" { layer = "PoliceSensor", SphereCollider { radius = 16, isTrigger = true }, DEnemyChecker { waitTime = 30 } },
    object "Zone Check" { layer = "Sensor", SphereCollider { radius = 0.6, isTrigger = true }, DZoneChecker {}, SwitchKey { KeyType = "Deer" } },
  },
}
