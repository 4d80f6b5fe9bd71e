-- The way to the boss deer: a ring with antlers. Until it opens, a hologram of the dog turns in its place.
local S, P, N, zone = require "lib/shapes", require "lib/palette", require "lib/city/neon", require "lib/city/zone"

local RADIUS, BACK = 6, -3
local MIDDLE = { 0, RADIUS + 0.2, BACK }

local function tine(from, to) return S.limb { from, to, radius = 0.45, tip = 0.12 } end

local frame = {
  S.torus { RADIUS, 0.7, at = MIDDLE, axis = "z", color = N.pearl, gloss = 0.9, segments = 24 },
  S.row(2, { 12.6, 0, 0 }, S.box { { 2.6, 5, 2.6 }, base = { 0, 0, BACK }, taper = { 0.5, 0.5 }, color = N.steel }),
  { at = { 0, 0, BACK + 0.4 }, N.sign("HEAD OFFICE", 13.6, 1, N.pink) },
  { mirror = true, at = { 0, 0, BACK - 0.5 }, color = N.pink, glow = 1,
    S.tube { { 4.2, 10.5, 0 }, { 8, 13, 0 }, { 10, 18, 0 }, { 8.5, 24, 0 }, radius = 0.65, tip = 0.15, steps = 3 },
    tine({ 8, 13, 0 }, { 13, 15, 0 }), tine({ 9.7, 17, 0 }, { 5.5, 20.5, 0 }), tine({ 9.9, 19, 0 }, { 13.5, 22.5, 0 }) },
}

local vortex = {
  twoSided = true, S.disc { RADIUS - 0.4, color = N.ink, segments = 24 },
  each(6, function(i)
    return S.torus { 0.85 * i, 0.12, axis = "z", rotation = { 0, 0, 14 * i }, segments = 5, sides = 4, color = i % 2 == 0 and N.pink or N.amber }
  end),
}

return object "Boss Gate" {
  BossDeerGate { gateObject = ref "Gate", dogHolo = ref "Hologram" },
  object "Gate" {
    active = false, Model { frame },
    each({ -6.3, 6.3 }, function(x) return BoxCollider { size = { 1.8, 10, 2 }, center = { x, 5, BACK } } end),
    object "Vortex" { at = MIDDLE, Model { vortex, materials = { "materials/unlit" }, castShadows = false }, AutoRotate { RotationSpeed = { 0, 0, 70 } } },
    zone.ring("BossDeer", { 0, 0, BACK + 2 }, N.pink, 3.5),
  },
  object "Hologram" {
    BossDogHolo { autoRotate = ref "Dog", addRotateSpeed = { 0, 40, 0 } }, CapsuleCollider { radius = 4.5, height = 24, center = { 0, 3, 0 } },
    Model { { S.cylinder { 4.6, 0.8, base = { 0, 0, 0 }, segments = 20, color = N.steel }, N.hoop(4.65, 0.6, N.blue) } },
    object "Dog" {
      at = { 0, 0.8, 0 }, scale = 16, AutoRotate { RotationSpeed = { 0, 15, 0 } },
      Model { "models/animals/dog", materials = { { color = P.alpha(N.blue, 0.7), blend = "Alpha", glow = 1 } }, castShadows = false },
    },
  },
}
