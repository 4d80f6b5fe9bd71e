-- A salute cannon on the quay. It fires blanks by itself, jumps back on its wheels at each shot
-- and can be pushed about, or carried off, like anything else that is loose.
local P, particles, harbour = require "lib/palette", require "lib/particles", require "models/city/harbour"

local MUZZLE = { 0, 0, 1.15 }

return object "SaluteCannon" {
  tag = "Grabbable",
  Model { harbour.cannon_carriage(), drawDistance = 90 },
  Rigidbody { mass = 260, drag = 1.5, angularDrag = 2 },
  BoxCollider { size = { 1.2, 0.95, 1.9 }, center = { 0, 0.47, -0.2 } },
  AudioSource { "sound/guns/cannon", spatialBlend = 1, minDistance = 4, maxDistance = 60, rolloffMode = "Linear", volume = 0.8 },
  object "Barrel" {
    at = { 0, 1.05, 0.1 }, rotation = { -12, 0, 0 },
    Model { harbour.cannon_barrel(), drawDistance = 90 },
    -- Kicks back along its length and runs out again.
    TweenAnimation { kind = "MoveBy", to = { 0, 0.05, -0.28 }, duration = 0.09, ease = "OutQuad", loops = 2, loopType = "Yoyo", autoPlay = false },
    object "Muzzle" {
      at = MUZZLE,
      particles.flash { playOnAwake = false, size = 1.6 },
      object "Smoke" {
        particles.puffs {
          playOnAwake = false, burst = 16, direction = { 0, 0, 1 }, spread = 25, speed = { 3, 7 }, drag = 3, gravity = -0.15,
          lifetime = { 0.8, 1.5 }, size = { 0.4, 0.9 }, colors = { P.white, P.stone, P.cream },
        },
      },
      object "Sparks" { particles.streaks { playOnAwake = false, burst = 10, direction = { 0, 0, 1 }, spread = 30, gravity = 2 } },
    },
  },
  WeaponAttack { fireParticle = ref "Barrel/Muzzle", fireSFX = ref ".", bodyRig = ref ".", powerReat = 9000, recoil = ref "Barrel" },
}
