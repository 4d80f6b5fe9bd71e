-- The marksman hops, and kneels to aim. One paw never leaves the carrot.

local poser = require "lib/rigs/poser"
local rig = require("models/enemies/rabbit").rig
local wave = poser.wave

local HOP_SPEED, HOP_TIME, GROUNDED = 6, 0.42, 0.25  -- m/s; seconds; the share of a hop spent on the ground

local function holding(pose) return with(pose, { RightUpperArm = { -45, 0, 14 }, RightForearm = { -55, 0, 0 } }) end

local idle = poser.bake(rig, { length = 2, loop = true }, function(t)
  local twitch = math.max(0, wave(t)) ^ 12
  return holding { move = { 0, 0.015 * wave(2 * t) - 0.02, 0 }, Head = { 2 * wave(10 * t), 14 * wave(t), 0 },
                   LeftEar = { 45 * twitch, 0, 20 * twitch }, LeftUpperArm = { 0, 0, -14 } }
end)

local hop = poser.bake(rig, { length = HOP_TIME, loop = true, samples = 24 }, function(t)
  local flown = math.max(0, (t - GROUNDED) / (1 - GROUNDED))
  local height, squash = 4 * flown * (1 - flown), t < GROUNDED and math.sin(math.pi * t / GROUNDED) or 0
  local reach = t < GROUNDED and 1 - 2 * t / GROUNDED or 2 * poser.ease(flown) - 1
  local foot, ear = { 0, 1.25 * height, 0.6 * reach, 55 * height * (1 - flown) }, { -25 + 30 * wave(t - 0.15), 0, 0 }
  return holding { move = { 0, 1.1 * height - 0.3 * squash - 0.1, 0 }, Pelvis = { 8, 0, 0 }, Chest = { -8, 0, 0 }, LeftFoot = foot, RightFoot = foot,
                   LeftEar = ear, RightEar = ear, LeftUpperArm = { 0, 0, -25 - 40 * height } }
end)

local AIMING = holding { move = { 0, -0.3, 0 }, LeftFoot = { -0.15, 0, 0.35 }, RightFoot = { 0.15, 0, -0.4 }, Head = { 4, 0, -14 },
                         LeftEar = { -65, 0, 10 }, RightEar = { -65, 0, -10 }, LeftUpperArm = { -80, 45, 0 }, LeftForearm = { 0, 0, 30 } }

return { idle = idle, hop = hop, speed = HOP_SPEED, aim = poser.keyed(rig, { length = 3.4, samples = 1, { 0, AIMING }, { 1, AIMING } }) }
