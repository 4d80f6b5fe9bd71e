-- One rhino of the line. Broken, its halves leap apart, and the next stands crosswise between them.

local rhino = require "models/residents/rhino"

local LEAP, APART, NEXT_SCALE = 0.8, 1.9, 0.68
local UNLIT = { emission = "#000000" }

local function half(name, mesh, z, length, extra)
  return object(name) {
    MeshRenderer { mesh = mesh, materials = { UNLIT } },
    BoxCollider { size = { 1.7, 2.3, length }, center = { 0, 1.15, z }, enabled = false },
    extra,
  }
end

local function leap(name, side)
  return {
    name,
    position = { { 0, 0, 0, 0 }, { LEAP * 0.4, 0, 1.3, side * APART * 0.8 }, { LEAP, 0, 0, side * APART }, smooth = true },
    rotation = { { 0, 0, 0, 0 }, { LEAP * 0.4, side * 16, 0, 0 }, { LEAP, 0, 0, 0 }, smooth = true },
  }
end

local graph = {
  parameters = { Open = "Trigger" },
  layers = { { name = "Base", states = {
    { "Closed", transitions = { { "Open", "Open", duration = 0 } } },
    { "Open", { length = LEAP, tracks = { leap("Front", 1), leap("Back", -1) } } },
  } } },
}

return object "Rhino Total" {
  object "Rhino" {
    BoxCollider { size = { 1.8, 2.4, 4.4 }, center = { 0, 1.2, 0.45 } },
    Animator { graph }, ImpulseSource { strength = 1.6, duration = 0.6 },
    RhinoHasHealthBar {
      Durability = 1.5, animator = ref ".", spawnParent = ref "../Next", hitBoxCollider = ref ".", colliders = { ref "Front", ref "Back" },
      skin = ref "Front", Skins = { ref "Back" }, heart = ref "Front/Heart", impulseSource_Big = ref ".", impulseWait = LEAP,
      Colors = { "#000000", "#58A8FF", "#60FF70", "#FF60B8", "#FF4830", "#FFD820" },
      lightsaber = "prefabs/combat/light_saber",
    },
    half("Front", rhino.front, 1.3, 2.6, object "Heart" {
      at = { 0, 1.5, -0.16 }, active = false, MeshRenderer { mesh = rhino.heart },
      TweenAnimation { kind = "Scale", to = 1.25, duration = 0.3, loops = -1, loopType = "Yoyo" },
    }),
    half("Back", rhino.back, -0.85, 1.7),
  },
  object "Next" { rotation = { 0, 90, 0 }, scale = NEXT_SCALE },
}
