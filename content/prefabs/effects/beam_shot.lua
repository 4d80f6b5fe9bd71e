-- A beam along +Z. "Body" is a trigger as long as the beam: override it with what does the damage.
local S, P, particles = require "lib/shapes", require "lib/palette", require "lib/particles"

local function rod(name, radius, color, material)
  local shape = { S.cylinder { radius, 1, axis = "z", at = { 0, 0, 0.5 }, color = color, segments = 10, glow = 1 } }
  return object(name) { Model { shape, materials = { material }, castShadows = false, drawDistance = 600 } }
end

-- All of it fades out near the lens, for the sweep often passes the camera on its way to the deer.
local NEAR = 4  -- metres
local core = { shader = "unlit", blend = "Alpha", nearFade = NEAR }
local haze = { shader = "unlit", blend = "Alpha", color = "#FFFFFF90", nearFade = NEAR }
local sparkle = { shader = "sprite", blend = "Alpha", doubleSided = true, nearFade = NEAR }
local function glare(size)
  return particles.flash { looping = true, burst = 0, rate = 30, size = size, localSpace = true, colors = { P.white }, materials = { sparkle } }
end

return object "Beam" {
  BeamParam {},
  BeamShot { body = ref "Body", tip = ref "Tip", stoppedBy = { "Default", "Slender", "Ground" },
    coloured = { ref "Body/Sheath", ref "Body/Haze", ref "Tip/Glare", ref "Root" } },
  object "Body" {
    scale = 0.01,
    Rigidbody { isKinematic = true },
    BoxCollider { size = { 0.9, 0.9, 1 }, center = { 0, 0, 0.5 }, isTrigger = true },
    rod("Core", 0.2, "#FFFFFF", core),
    rod("Sheath", 0.34, "#FFFFFF", haze),
    rod("Haze", 0.5, "#FFFFFF", haze),
  },
  object "Root" { glare(2.2) },
  object "Tip" {
    particles.streaks { looping = true, burst = 0, rate = 70, direction = { 0, 0, -1 }, size = { 0.08, 0.16 }, materials = { sparkle } },
    object "Glare" { glare(3.5) },
  },
}
