local art, P, particles = require "models/mounts/dragon", require "lib/palette", require "lib/particles"

return require "lib/mounts/mount" {
  name = "Dragon", type = "Dragon", rig = art.rig, model = art.body, girth = 0.55, flight = art.flight, breath = true,
  LookAt { Bones = { { ref "Body//Neck", weight = 0.2 }, { ref "Body//Head", weight = 0.8 } } },
  FireBreath { emission = ref "//Flames", fire = ref "//Heat", audio = ref "//Flames" },
  override "Body//Head" { object "Flames" {
    at = { 0, -0.1, 0.9 }, AudioSource { clip = "sound/creature/fire_breath", loop = true },
    particles.puffs { looping = true, burst = 0, maxParticles = 250, materials = { "materials/fire" }, castShadows = false, direction = { 0, 0, 1 },
      spread = 9, radius = 0.1, speed = { 30, 42 }, drag = 1.5, lifetime = { 0.35, 0.5 }, size = { 0.7, 1.4 }, sizeOverLife = { { 0, 0.15 }, { 0.7, 1 }, { 1, 0 } },
      colors = { "#FFFFFF" }, colorOverLife = { "#FFF7C8", "#FFD23C", P.fire, P.red } },
    object "Heat" { layer = "Sensor", BoxCollider { size = { 4, 4, 14 }, center = { 0, 0, 7 }, isTrigger = true }, DragonFire { IsActive = false } },
  } },
}
