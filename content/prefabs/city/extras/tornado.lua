-- A funnel that wanders up and down the road with a giant shark in its top. Break the funnel to end it.
local S, P, particles, sea = require "lib/shapes", require "lib/palette", require "lib/particles", require "models/enemies/sea_life"

local HEIGHT, COILS = 20, 13

-- Each coil is off centre, so that the whole writhes as it spins.
local coils = each(COILS, function(i)
  local share = (i - 1) / (COILS - 1)
  local radius, sway = 1.5 + 6.5 * share ^ 1.7, 0.2 + 1.3 * share
  return S.ellipsoid {
    { radius, 1.35, radius }, at = { sway * math.cos(0.9 * i), 0.7 + share * HEIGHT, sway * math.sin(0.9 * i) }, rotation = { 7, 50 * i, 0 },
    color = P.mix(P.slate, P.white, i % 2 == 0 and 0.75 or 0.4), segments = 10, rings = 4, lumpy = 0.25, vary = 0.12, smooth = false,
  }
end)

return object "Tornado" {
  object "Funnel" {
    Rigidbody { isKinematic = true }, CapsuleCollider { radius = 1.6, height = HEIGHT + 4, center = { 0, HEIGHT / 2, 0 } },
    TweenAnimation { kind = "MoveBy", to = { 0, 0, 36 }, duration = 14, ease = "InOutSine", loops = -1, loopType = "Yoyo" },
    ObjectHasHealthBarWithEvent { Durability = 14, HPDisplayObj = ref "Bar", destroyEvent = call(".", "Tornado.DieTornade") },
    Tornado {
      interval = 2, shark = "prefabs/enemies/shark", penguin = "prefabs/enemies/penguin", head = ref "Spin/Head", spawnParent = ref "../Flock",
      spawnPosition_shark = ref "Spin/Shark Point", spawnPosition_penguin = ref "Penguin Point",
    },
    AudioSource { clip = "sound/enemies/tornado", loop = true, playOnAwake = true, volume = 0.5 },
    object "Spin" {
      AutoRotate { RotationSpeed = { 0, 260, 0 } }, MeshRenderer { mesh = coils },
      object "Head" { at = { 0, HEIGHT - 1, 6 }, rotation = { -75, 0, 0 }, scale = 5, Model { sea.shark } },
      object "Shark Point" { at = { 0, 11, 6 } },
    },
    object "Dust" { particles.puffs { looping = true, burst = 0, rate = 22, radius = 2, speed = { 5, 10 }, size = { 0.8, 1.8 }, lifetime = 1 } },
    object "Bar" { at = { 0, 5, 0 } },
    object "Penguin Point" { at = { -3.5, 0, 0 } },
    object "Wind" {
      layer = "Enemy", CapsuleCollider { radius = 1.9, height = HEIGHT, center = { 0, HEIGHT / 2 - 2, 0 }, isTrigger = true },
      EnemyHitColliderSpecialTornade { power = 0.15 },
    },
    -- Weaker than gravity, so that whoever is thrown comes down again.
    object "Updraft" { layer = "Updraft", CapsuleCollider { radius = 6, height = 24, center = { 0, 15, 0 }, isTrigger = true }, TornadeUp { power = 0.1 } },
  },
  object "Flock" {},
}
