-- The time portal, and the two switches that power it.
local S, P, zone = require "lib/shapes", require "lib/palette", require "lib/city/zone"

local RADIUS, BACK = 3.6, -4
local MIDDLE = { 0, RADIUS + 0.3, BACK }
local DARK, LIT = { color = "#50485A" }, { glow = 1 }

local frame = {
  S.torus { RADIUS, 0.45, at = MIDDLE, axis = "z", color = P.steel, gloss = 0.7, segments = 24 },
  { at = MIDDLE, S.around(12, S.box { { 0.35, 0.8, 1.1 }, at = { 0, RADIUS, 0 }, bevel = 0.08, color = P.gold, nightGlow = 1 }, "z") },
  S.row(2, { 7.4, 0, 0 }, S.box { { 1.6, 3, 1.8 }, base = { 0, 0, BACK }, taper = { 0.55, 0.6 }, color = P.slate }),
  zone.sign("TIME GATE", { 0, 2 * RADIUS + 1.7, BACK }, P.purple),
}

local swirl = {
  twoSided = true, S.disc { RADIUS - 0.3, color = P.navy, segments = 24 },
  each({ -0.03, 0.03 }, function(z)
    return S.around(5, S.tube(with(each(8, function(i)
      local angle, reach = i * 0.42, (RADIUS - 0.5) * i / 8
      return { reach * math.sin(angle), reach * math.cos(angle), z }
    end), { radius = 0.04, tip = 0.2, segments = 4, steps = 2, color = z < 0 and P.neonPink or P.neonBlue, rotation = { 0, 0, z * 600 } })), "z")
  end),
}

local function switch(name, x, color, key, statue)
  return {
    prefab "prefabs/city/zones/pressure_plate" {
      name = name .. " Switch", at = { x, 0, 4 }, override "Plate" { Switch { keyType = key }, MeshRenderer { tint = color } },
    },
    object(name .. " Cable") { Model {
      S.tube { { x, 0.1, 2 }, { x * 1.15, 0.1, 0.5 }, { x * 0.75, 0.1, -1.5 }, { x * 0.75, 0.4, BACK + 0.8 }, radius = 0.16, steps = 3, color = color },
      materials = { DARK }, castShadows = false,
    } },
    object(name .. " Statue") {
      at = { x * 1.42, 0, 0.6 }, Model { S.cylinder { 0.9, 1.4, base = { 0, 0, 0 }, color = color, segments = 10 } },
      BoxCollider { size = { 1.5, 1.4, 1.5 }, center = { 0, 0.7, 0 } },
      object "Figure" { at = { 0, 1.4, 0 }, rotation = { 0, x > 0 and -30 or 30, 0 }, statue },
    },
  }
end

local SPIN = {
  length = 3, loop = true,
  tracks = { { "Swirl", rotation = each(5, function(i) return { 0.75 * (i - 1), 0, 0, 90 * (i - 1) } end) } },
}

return object "Time Gate" {
  Model { frame },
  each({ -3.7, 3.7 }, function(x) return BoxCollider { size = { 1.2, 7, 1.4 }, center = { x, 3.5, BACK } } end),
  SwitchTimeTravel {
    switch_Deer = ref "Deer Switch/Plate", switch_Dog = ref "Dog Switch/Plate", portal = ref "Portal",
    Cable_Deer = { ref "Deer Cable" }, Cable_Dog = { ref "Dog Cable" }, on = LIT, off = DARK,
  },
  switch("Deer", 4.6, P.neonBlue, "Deer", prefab "prefabs/creature/deer_figure" {}),
  switch("Dog", -4.6, P.orange, "Dog", object "Hound" { scale = 1.8, Model { "models/animals/dog" } }),
  object "Portal" {
    active = false,
    -- It spins on real time, and so through a pause, until a journey through it freezes it.
    object "Iris" {
      at = MIDDLE, Animator { { layers = { { states = { { "Spin", SPIN } } } } }, updateMode = "UnscaledTime" },
      object "Swirl" { Model { swirl, materials = { "materials/unlit" }, castShadows = false } },
    },
    zone.ring("TimeTravel", { 0, 0, BACK + 1 }, P.neonViolet, 2.6),
  },
  object "Spawn" { at = { 0, 0, 3 } },
}
