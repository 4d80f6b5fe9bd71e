-- The pickup of a DEquipType: it drops to the ground, and turns there in a shaft of light.
local S, P = require "lib/shapes", require "lib/palette"
local catalogue = require "lib/equipment/catalogue"

local HOVER = 1  -- metres from the ground to the middle of the thing

local RING = { S.torus { 0.75, 0.05, at = { 0, 0.06, 0 }, sides = 4, segments = 16, color = P.white } }
local SHAFT = { S.cylinder { 0.72, 2.6, base = { 0, 0, 0 }, top = 0.9, open = true, segments = 12, color = "#000000", fade = "#484848" } }

local function light(name, shape, material, color)
  return object(name) { at = { 0, -HOVER, 0 }, Model { shape, materials = { material }, tint = color, castShadows = false, drawDistance = 90 } }
end

return function(type)
  local row = catalogue[type]
  local color = row.color or P.yellow
  return object(type .. " Pickup") {
    layer = "Fragment",
    Rigidbody { mass = 5, drag = 0.5, freeze = { position = "xz", rotation = "xyz" } },
    SphereCollider { radius = 0.15, center = { 0, 0.15 - HOVER, 0 } },
    object "Trigger" {
      tag = "EquipTrigger", layer = "Sensor", SphereCollider { radius = 1.3, isTrigger = true }, DEquipChanger { EquipType = type },
    },
    object "Display" { scale = 1.9, AutoRotate { RotationSpeed = { 0, 100, 0 } }, Model { { row.shape }, drawDistance = 70 } },
    light("Ring", RING, "materials/unlit", color),
    light("Shaft", SHAFT, "materials/beam", color),
  }
end
