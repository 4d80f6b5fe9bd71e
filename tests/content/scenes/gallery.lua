-- One of everything that can be drawn.
local S, P = require "lib/shapes", require "lib/palette"
local particles = require "lib/particles"

local function thing(name, at, mesh, renderer)
  return object(name) { at = at, MeshRenderer(with({ mesh = mesh }, renderer)) }
end

local tree = {
  S.cylinder { radius = 0.18, height = 1.6, base = { 0, 0, 0 }, color = P.brown },
  S.sphere { 1.2, at = { 0, 2.4, 0 }, color = P.leaf, smooth = false, segments = 7, lumpy = 0.1 },
}
local tower = {
  S.box { { 5, 9, 5 }, base = { 0, 0, 0 }, color = P.cream, bevel = 0.1 },
  each(3, function(floor)
    return S.row(3, { 1.4, 0, 0 }, S.quad { { 0.9, 1.3 }, at = { 0, floor * 2.4, -2.52 }, facing = "back",
      color = P.glass, gloss = 1, nightGlow = 1 })
  end),
}
local ball = { S.sphere { 0.6, at = { 0, 0.6, 0 }, color = P.white, segments = 18 } }
local checks = { size = { 2, 2 }, pixels = { P.red, P.white, P.white, P.red }, smooth = false }

return {
  object "Camera" { at = { 0, 3.2, -9 }, rotation = { 8, 0, 0 }, tag = "MainCamera", Camera {} },
  object "Day" { Lighting {} },
  object "Night" { Lighting { enabled = false,
    sunHeight = 22, sunBearing = -20, sunColor = "#A8BCFF", sunIntensity = 0.2, ambientSky = "#4A568C",
    ambientGround = "#383552", skyTop = "#0B1133", horizon = "#2C3666", cloudColor = "#414B7C", stars = 1, night = 1,
  } },

  thing("Lawn", { 0, 0, 0 }, { S.box { from = { -60, -2, -20 }, to = { 9, 0, 220 }, color = P.grass } }, { castShadows = false }),
  thing("Sea", { 0, -0.5, 0 }, { S.quad { { 3000, 3000 }, facing = "up", color = "#FFFFFF" } },
    { materials = { "materials/water" }, castShadows = false }),
  each(12, function(i) return thing("Tower" .. i, { -12, 0, i * 14 - 4 }, tower, { tint = i % 2 == 0 and P.coral or "#FFFFFF" }) end),
  each(400, function(i) return thing("Tree" .. i, { 6 - i % 2 * 11 - i % 4 // 2 * 20, 0, 8 + i // 4 * 6 }, tree) end),

  object "Resting" { at = { -4, 0, 0 }, rotation = { 0, 150, 0 }, Model { "models/serpent" } },
  object "Posed" { at = { -1.6, 0, 0 }, rotation = { 0, 150, 0 },
    Model { "models/serpent", blendShapes = { Swell = 60 } },
    override "//Throat" { rotation = { 0, 0, 30 } },
    override "//Head" { at = { 0, 1.4, 0 } },
  },
  thing("Matte", { 0.6, 0, -2 }, ball, { tint = P.red }),
  thing("Glossy", { 2, 0, -2 }, ball, { materials = { { color = P.blue, gloss = 1 } } }),
  thing("Glowing", { 3.4, 0, -2 }, ball, { materials = { { color = P.neonPink, glow = 1 } } }),
  thing("Glass", { 2.6, 0, -3.2 }, ball, { materials = { "materials/glass" } }),
  thing("Checked", { 5.6, 1, 1 }, { S.quad { { 2, 2 }, facing = "back", color = "#FFFFFF", twoSided = true } },
    { materials = { { texture = checks, textureScale = { 3, 3 } } } }),
  object "Mirrored" { at = { -6, 0, -1 }, scale = { -0.5, 0.8, 0.5 }, MeshRenderer { mesh = tree } },

  object "Smoke" { at = { 1, 0, 4 }, particles.puffs { looping = true, burst = 0, rate = 25, spread = 15, speed = 6, drag = 1, lifetime = 1 } },
  object "Fountain" { at = { 3.4, 0, 3 }, particles.streaks { looping = true, burst = 0, rate = 120, spread = 20 } },
  object "Beam" { LineRenderer { positions = { { -7, 4, 2 }, { 0, 5, 6 }, { 7, 4, 2 } }, width = 0.25, color = P.neonPink, glow = 1 } },
  object "Floor" { at = { 0, -0.5, 0 }, BoxCollider { size = { 18, 1, 18 } } },
  object "Blob" { at = { -1.5, 3, -3.5 }, rotation = { 90, 0, 0 }, Projector {} },
  thing("Portrait", { 5.6, 3.1, 1 }, { S.quad { { 2, 2 }, facing = "back", color = "#FFFFFF" } }, { materials = {
    { shader = "unlit", texture = { picture = { object "Sitter" { Model { "models/serpent" } }, background = P.butter } } },
  } }),
  object "Comet" { at = { -4, 0.4, -3 }, TrailRenderer { width = 0.3, endWidth = 0, color = P.yellow, time = 1, shape = "Disc" } },
}
