-- What every zone has: a ring of light to stand in, and a sign.
local S, P = require "lib/shapes", require "lib/palette"
local lettering, plan = require "lib/lettering", require "lib/city/plan"

local zone = {}

local RING = S.torus { 1, 0.045, at = { 0, 0.05, 0 }, sides = 4, segments = 28, color = P.white }
local SHAFT = S.cylinder { 1, 1.1, base = { 0, 0, 0 }, open = true, twoSided = true, segments = 28, color = "#000000", fade = "#383838" }

-- The object "Zone", which starts the action of that ZoneType.
function zone.ring(type, at, color, radius)
  radius = radius or 2.2
  local function light(name, shape, material)
    return object(name) { scale = radius, Model { shape, materials = { material }, tint = color, castShadows = false, drawDistance = 130 } }
  end
  return object "Zone" {
    at = at, layer = "Sensor", EventZone { zoneType = type }, SphereCollider { radius = radius, center = { 0, 0.6, 0 }, isTrigger = true },
    light("Ring", RING, "materials/unlit"), light("Shaft", SHAFT, "materials/beam"),
  }
end

-- Shapes: a board with a word on each side, whose middle is at `at`.
function zone.sign(word, at, color, height)
  height = height or 0.8
  local width = 1.04 * height * #word + height
  local letters = lettering { word, height = height, at = { 0, 0, 0.17 }, color = P.white, nightGlow = 1 }
  return { at = at, S.box { { width, 1.9 * height, 0.3 }, bevel = 0.1, color = color }, letters, { rotation = { 0, 180, 0 }, letters } }
end

-- The same on two posts.
function zone.arch(word, at, color, height)
  local span = 0.52 * (height or 0.8) * #word
  return {
    zone.sign(word, at, color, height),
    each({ -span, span }, function(x) return S.cylinder { 0.12, at[2], base = { at[1] + x, 0, at[3] }, color = P.iron, segments = 6 } end),
  }
end

-- A prefab on a lot of the plan, facing its street.
function zone.on_lot(path, lot, changes)
  return prefab(path)(with({ at = { lot.x, plan.kerb, lot.z }, rotation = { 0, lot.heading, 0 } }, changes))
end

return zone
