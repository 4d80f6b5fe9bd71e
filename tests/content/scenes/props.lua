-- Scene props that no city uses.
local particles = require "lib/particles"

local function crate(name, x, ...) return object(name) { at = { x, 5, 0 }, BoxCollider {}, Rigidbody { useGravity = false }, ... } end

return {
  object "Camera" { tag = "MainCamera", Camera {} },
  object "Leader" {},
  object "Rigid" { at = { 0, 1, 0 }, RelativePosition { target = ref "/Leader" } },
  object "Fly" { FlyFollower { target = ref "/Leader", speed = 5 } },
  object "Sideways" { at = { 0, 0, 3 }, FollowX { t = ref "/Leader" } },
  object "Smooth" { SmoothTracker { m_target = ref "/Leader" } },
  object "Globe" { ObjectRotator { target = ref ".", rotationSpeed = { 0.1, 0.2 } } },
  object "Caster" { at = { 1, 2, 3 }, AnimationEventEffects { { { object "Spell" {}, ref ".", 0.5 } } } },
  object "Impact" { particles.puffs { looping = true, burst = 0, rate = 20, duration = 0.5, lifetime = 1 }, DestroyOnParticlesDone { enabled = false } },
  object "Console Only" { ActivePlatform { PC = false } },
  object "Cow" {
    object "Beef" { active = false }, BeBeef { cow = ref ".", beef = ref "Beef" }, EventScript { onStart = call(".", "BeBeef.LetsBeBeef") },
  },
  crate("Tossed", 20, RigidBodyAddForceCustom { destroyTime = 1 }),
  crate("Fading", 30, ColliderDisableTimer { Colliders = { ref "." }, wait = 1 }, RigidbodySleep { remainTime = 1 }),
}
