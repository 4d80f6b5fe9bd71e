-- A showing room: a glass case with a piece of equipment in it, which three keys open.
local S, P, zone = require "lib/shapes", require "lib/palette", require "lib/city/zone"
local catalogue, pickup = require "lib/equipment/catalogue", require "lib/equipment/pickup"

local SIZE, BACK = 4, -3

local frame = {
  at = { 0, 0, BACK },
  S.box { { SIZE + 0.8, 0.2, SIZE + 0.8 }, base = { 0, 0, 0 }, bevel = 0.08, color = P.darkRed },
  S.around(4, S.cylinder { 0.16, SIZE, base = { SIZE / 2, 0, SIZE / 2 }, color = P.gold, gloss = 0.7, segments = 6 }, "y"),
  S.box { { SIZE + 1, 1.2, SIZE + 1 }, base = { 0, SIZE, 0 }, taper = { 0.4, 0.4 }, color = P.darkRed },
  zone.sign("THREE KEYS", { 0, SIZE + 0.3, SIZE / 2 + 0.55 }, P.red, 0.4),
}
local glass = S.box { { SIZE, SIZE, SIZE }, base = { 0, 0, BACK }, color = P.sky }
local padlock = {
  at = { 1.1, 1.1, BACK + SIZE / 2 + 0.15 }, gloss = 0.7,
  S.box { { 0.9, 0.75, 0.3 }, bevel = 0.1, color = P.gold }, S.torus { 0.28, 0.07, at = { 0, 0.42, 0 }, axis = "z", color = P.steel },
}

return function(zone_type, equipment)
  return object(zone_type) {
    Model { frame }, BoxCollider { size = { SIZE + 1, 1, SIZE + 1 }, center = { 0, SIZE + 0.5, BACK } },
    object "Locked" {
      Model { padlock }, BoxCollider { size = SIZE, center = { 0, SIZE / 2, BACK } },
      object "Glass" { Model { glass, materials = { "materials/glass" }, castShadows = false } },
      object "Exhibit" { at = { 0, 2, BACK }, scale = 2.8, AutoRotate { RotationSpeed = { 0, 40, 0 } }, Model { { catalogue[equipment].shape }, drawDistance = 80 } },
      zone.ring(zone_type, { 0, 0, 2 }, P.yellow),
    },
    object "Unlocked" { active = false, with(pickup(equipment), { at = { 0, 1.1, BACK } }) },
  }
end
