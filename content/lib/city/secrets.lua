-- Secret boxes, and the plinths whose zones change the creature's skin.
local S, P, zone = require "lib/shapes", require "lib/palette", require "lib/city/zone"
local lettering, pickup = require "lib/lettering", require "lib/equipment/pickup"

local secrets = {}

local function gift(size, color)
  local ribbon = { color = P.gold, gloss = 0.6 }
  return {
    S.box { { size, size, size }, base = { 0, 0, 0 }, color = color },
    S.box { { 1.08 * size, 0.2 * size, 1.08 * size }, base = { 0, 0.82 * size, 0 }, bevel = 0.05, color = P.darker(color) },
    with(ribbon, {
      S.around(2, S.box { { 0.12 * size, 1.04 * size, 1.1 * size }, base = { 0, 0, 0 }, rotation = { 0, 90, 0 } }, "y"),
      S.torus { 0.15 * size, 0.04 * size, axis = "z", at = { 0.16 * size, 1.15 * size, 0 }, sides = 4, segments = 10, mirror = true },
    }),
    S.around(2, lettering { "SECRET", height = 0.13 * size, at = { 0, 0.45 * size, 0.51 * size }, color = P.white, nightGlow = 1 }, "y"),
  }
end

local function box(name, rule, size, color, inside, outside)
  return object(name) {
    DLCSecretBox(with(rule, { box = ref "Box", item = ref "Item" })),
    object "Box" { Model { gift(size, color), drawDistance = 120 }, BoxCollider { size = size, center = { 0, size / 2, 0 } }, outside or false },
    object "Item" { active = false, inside },
  }
end

function secrets.hovering(type, x, z) return with(pickup(type), { at = { x or 0, 1.1, z or 0 } }) end

-- While it is shut it offers its piece all the same, so that the pop-up can say how to earn it.
function secrets.equipment(type, color)
  return box(type .. " Box", { equipType = type }, 2.2, color, secrets.hovering(type), object "Lock" {
    tag = "EquipTrigger", layer = "Sensor", SphereCollider { radius = 2.6, center = { 0, 1, 0 }, isTrigger = true }, DEquipChanger { EquipType = type },
  })
end

-- `skin` is { ZoneType, word, color, model, scale }, and may have a `prize` that lies in its box.
function secrets.skin(skin)
  local type, color = skin[1], skin[3]
  local statue = {
    object "Statue" { at = { 0, 0.6, 0 }, scale = skin[5], rotation = { 0, 50, 0 }, Model { skin[4], drawDistance = 70 } },
    object "Plinth" {
      Model { S.cylinder { 1.7, 0.6, base = { 0, 0, 0 }, bevel = 0.1, color = P.white, segments = 16 }, drawDistance = 70 },
      BoxCollider { size = { 2.6, 0.6, 2.6 }, center = { 0, 0.3, 0 } },
    },
    skin.prize and secrets.hovering(skin.prize, 3.5, 0) or false,
  }
  return object(type) {
    Model { zone.arch(skin[2], { 0, 6, -5.6 }, color), drawDistance = 140 },
    with(box(type .. " Box", { zoneType = type }, 3.8, color, statue), { at = { 0, 0, -3 } }),
    zone.ring(type, { 0, 0, 2.5 }, color),
  }
end

return secrets
