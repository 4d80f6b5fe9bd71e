-- A switch to stand on. Its object "Plate" takes the Switch's settings, and whatever shows who must press it.
local S, P = require "lib/shapes", require "lib/palette"

local plate = S.cylinder { 1.9, 0.4, top = 1.75, at = { 0, -0.2, 0 }, color = P.white, segments = 20 }

return object "Pressure Plate" {
  Model { S.torus { 2.05, 0.2, at = { 0, 0.02, 0 }, color = P.iron, sides = 6, segments = 20 }, castShadows = false },
  object "Plate" {
    at = { 0, 0.26, 0 }, Rigidbody { isKinematic = true }, Switch { Z_Normal = 0.26, Z_Pressd = 0.08, duration = 0.5 },
    Model { plate, tint = P.red, castShadows = false },
    object "Surface" { layer = "Ground", MeshCollider { mesh = plate, convex = true } },
    object "Sensor" { layer = "Sensor", BoxCollider { size = { 3.2, 2, 3.2 }, center = { 0, 0.9, 0 }, isTrigger = true } },
  },
}
