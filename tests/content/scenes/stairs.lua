-- A deer at the top of a flight of stairs.
local S, P = require "lib/shapes", require "lib/palette"
local rig = require "models/creature/deer_rig"

local function block(name, at, size, color)
  return object(name) { at = at, BoxCollider { size }, MeshRenderer { mesh = { S.box { size, color = color } } } }
end

local graph = {
  parameters = { Speed = "Float" },
  layers = { { name = "Base", states = {
    { "Move", x = "Speed", blend = { { rig.clips.idle, 0 }, { rig.clips.walk, 1 }, { rig.clips.run, 2 } } },
  } } },
}

return {
  object "Camera" { at = { 11, 4.5, 3 }, rotation = { 10, -90, 0 }, tag = "MainCamera", Camera { fieldOfView = 40 } },
  block("Lawn", { 0, -1, 0 }, { 200, 2, 200 }, P.grass),
  block("Terrace", { 0, 2, -10 }, { 6, 4, 20 }, P.cream),
  each(11, function(i)
    local height = 4 - i / 3
    return block("Stair" .. i, { 0, height / 2, i * 0.4 - 0.2 }, { 6, height, 0.4 }, i % 2 == 0 and P.cream or P.coral)
  end),

  object "Deer" { at = { 0, 4, -10 }, Model { "models/creature/deer" }, Animator { graph, applyRootMotion = true } },
  require("lib/ragdoll").quadruped(rig, { skeleton = ref "/Deer" }),
}
