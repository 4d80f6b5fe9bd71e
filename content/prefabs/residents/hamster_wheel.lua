-- One of the town's generators. It is open towards +X.

local S, P = require "lib/shapes", require "lib/palette"
local models = require "models/residents/hamster"

local STRIDE = 0.24
local AXLE, BEHIND = models.radius + 0.2, -models.width / 2 - 0.9

local function swing(bone, degrees)
  return { bone, rotation = { { 0, degrees, 0, 0 }, { STRIDE / 2, -degrees, 0, 0 }, { STRIDE, degrees, 0, 0 }, smooth = true } }
end

local function splay(bone, degrees) return { bone, rotation = { { 0, 0, 0, 0 }, { 0.2, 0, 0, degrees } } } end

local run = { length = STRIDE, loop = true, tracks = {
  swing("Body", 5), swing("LeftArm", 55), swing("RightArm", 40), swing("LeftLeg", -55), swing("RightLeg", -40),
} }
local dead = { length = 0.2, tracks = {
  { "Body", rotation = { { 0, 0, 0, 0 }, { 0.2, 0, 0, 170 } } },
  splay("LeftArm", -35), splay("RightArm", 35), splay("LeftLeg", -35), splay("RightLeg", 35),
} }
local graph = {
  parameters = { Dead = "Trigger" },
  layers = { { name = "Base", states = { { "Run", run, transitions = { { "Dead", "Dead", duration = 0.05 } } }, { "Dead", dead } } } },
}

local bolt = S.polygon { { 0.15, 0.7 }, { 0.08, 0.15 }, { 0.4, 0.15 }, { -0.15, -0.7 }, { -0.08, -0.1 }, { -0.4, -0.1 },
  facing = "right", at = { BEHIND + 0.82, 2.2, 0 }, color = P.yellow, glow = 0.5 }
local stand = {
  S.box { { 1.6, AXLE - 0.6, 4 }, base = { BEHIND, 0, 0 }, taper = { 1, 0.35 }, color = P.slate }, bolt,
  S.cylinder { 1, 1.7, axis = "x", at = { BEHIND, AXLE, 0 }, bevel = 0.15, color = P.red },
}
local cable = S.tube { { BEHIND, AXLE + 0.6, 0 }, { BEHIND - 1.6, AXLE + 1, 0.6 }, { BEHIND - 2.6, 1.5, 2 }, { BEHIND - 2, 0.2, 4.5 },
  { BEHIND, 0.2, 6.5 }, { BEHIND + 1, -0.3, 8 }, radius = 0.22, steps = 3, segments = 6, color = P.yellow, glow = 0.8 }

return object "Hamster Wheel" {
  MeshRenderer { mesh = stand }, BoxCollider { size = { 1.6, AXLE + 1, 2.6 }, center = { BEHIND, (AXLE + 1) / 2, 0 } },
  object "Cable" { MeshRenderer { mesh = { cable } } },
  object "Wheel" { at = { 0, AXLE, 0 }, MeshRenderer { mesh = models.wheel }, AutoRotate { RotationSpeed = { 170, 0, 0 } } },
  object "Hamster" {
    at = { 0, 0.3, 0 }, Model { models.hamster }, Animator { graph },
    CapsuleCollider { radius = 0.9, height = 2.8, axis = { 0, 0, 1 }, center = { 0, 1, 0.1 } },
    HamsterHasHealthBar { Durability = 1.9, autoRotate = ref "../Wheel", Cables = { ref "../Cable" } },
  },
}
