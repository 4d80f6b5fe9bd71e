-- What the four-legged body hits and is hit with. It hangs on the bones, so that it also serves the ragdoll.

local particles, P = require "lib/particles", require "lib/palette"

local function swipe(name, colors)
  return object(name) {
    at = { 0, 1.1, 0.9 },
    particles.streaks { playOnAwake = false, localSpace = true, direction = { 0, 0.1, 1 }, spread = 14, radius = 0.5, burst = 9,
      gravity = 0, speed = { 5, 8 }, lifetime = { 0.12, 0.2 }, size = { 0.03, 0.05 }, startDelay = 0.06, colorOverLife = colors },
  }
end

local function light(name, size, color)
  return object(name) {
    active = false,
    particles.flash { looping = true, burst = 0, rate = 18, localSpace = true, size = size, colors = { color } },
    object "Arcs" {
      particles.streaks { looping = true, burst = 0, rate = 40, localSpace = true, spread = 180, gravity = 0, speed = 3 * size,
        lifetime = 0.15, size = 0.025, colorOverLife = { P.white, color } },
    },
  }
end

return {
  override "Figure//Head" {
    object "Beam Muzzle" { at = { 0, 0.55, 0.2 }, light("Charging Light", 0.7, P.neonBlue), light("Charged Light", 1.6, P.neonViolet) },
  },
  override "//Spine" {
    object "Hit Point" {
      object "Hit Box" {
        tag = "DHitBox", layer = "DeerHitCollider", Rigidbody { isKinematic = true },
        CapsuleCollider { radius = 0.55, height = 1.7, axis = { 0, 0, 1 }, isTrigger = true },
        DHitbox {
          HitboxPoint_Normal = ref "..", HitboxPoint_Human = ref "/Human//Upright Hit Point", blowOff = ref ".",
          voices = each(3, function(i) return "sound/creature/hurt_" .. i end),
        },
        DBlowOff {}, NavMeshObstacle { radius = 1.15 },
      },
    },
    -- Far larger than the antlers: a butt should be hard to miss.
    object "Attack Reach" {
      layer = "Sensor", DHitColliderSpecial { dAttackType = "Foot" },
      at = { 0, 0.2, 0.8 }, CapsuleCollider { radius = 1.25, height = 3.6, axis = { 0, 0, 1 }, isTrigger = true, enabled = false },
    },
  },
  object "Stamp" {
    at = { 0, 0.05, 0.5 },
    particles.puffs { playOnAwake = false, emitter = "Ring", radius = 0.3, burst = 7, size = { 0.2, 0.35 }, startDelay = 0.1 },
  },
  swipe("Swipe", { P.white, P.cream }),
  swipe("Claws", { P.white, P.red }),
}
