-- The horse and the zebra graze until they are hit. Then the one boxes, and the other dances.

local art, moves = require "models/enemies/equines", require "animation/enemies/equines"

local function equine(name, coat, attack)
  return {
    name = name, type = name, rig = coat.rig, model = coat.body, renderer = { farMesh = coat.far, farDistance = 40 },
    height = 2.2, radius = 0.7, mass = 180, speed = 7, turnSpeed = 240, range = 3, home = 8, tumble = "limp", idle = moves.graze,
    hitBoxes = { { bone = "Spine", from = { 0, 1, -0.45 }, to = { 0, 1, 0.55 }, radius = 0.55 } },
    attacks = { attack }, ragdoll = { girth = 0.3 },
  }
end

return {
  horse = equine("Horse", art.horse, {
    name = "Box", clip = moves.box, window = { 0.9, 1.45 }, lunge = 1.6, voice = "sound/enemies/horse_hurt", sound = "sound/effects/jab",
    hit = { at = { 0, 1.1, 1.4 }, radius = 0.75 } }),
  zebra = equine("Zebra", art.zebra, {
    name = "Spin", clip = moves.spin, window = { 1, 2 }, lunge = 3.5, voice = "sound/enemies/zebra_hurt", sound = "sound/effects/sword_swing",
    hit = { at = { 0, 1, 0.55 }, radius = 1.9 } }),
}
