-- The man with a television for a head goes about his business, and bows to whoever hits him.

local art, moves = require "models/enemies/tv_man", require "animation/enemies/tv_man"

return {
  name = "TV Man", type = "TVMAN", controller = TVMan, fields = { tvMeshRenderer = ref "//Set" },
  rig = art.rig, model = art.body, renderer = { farMesh = art.far, farDistance = 35 },
  onBones = override "//Head" { object "Set" { MeshRenderer { mesh = art.set, materials = { false, false }, drawDistance = 80 } } },
  height = 2.4, radius = 0.4, mass = 70, speed = 4.5, range = 2.2, home = 14, tumble = "limp",
  hitBoxes = { { bone = "Spine", from = { 0, 0.5, 0 }, to = { 0, 1.85, 0 }, radius = 0.4 } },
  attacks = { { name = "Bow", clip = moves.bow, window = { 0.75, 0.95 }, lunge = 0.6, hit = { at = { 0, 0.9, 1.2 }, radius = 0.6 } } },
}
