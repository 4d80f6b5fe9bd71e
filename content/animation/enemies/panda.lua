-- The patrol car scrabbles on the spot, rams straight ahead, and then has to sit down.

local poser, poses = require "lib/rigs/poser", require "animation/enemies/poses"
local rig = require("models/enemies/panda").rig
local wave = poser.wave

local function paw(phase) return { 0, 0.2 + 0.2 * wave(phase), 0.45 * wave(phase - 0.25), 40 } end

local function rev(time)
  return { move = { 0, 0.2 + 0.02 * wave(8 * time), -0.2 }, Pelvis = { 13, 0, 2 * wave(4 * time) }, Head = { -14, 0, 0 },
           LeftFoot = paw(5 * time), RightFoot = paw(5 * time + 0.5) }
end

local function ram(time)
  return { move = { 0, 0.04 * wave(6 * time), 0.1 }, Pelvis = { -7, 0, 0 }, Head = { 25, 0, 0 }, LeftFoot = paw(6 * time),
           RightFoot = paw(6 * time + 0.5), LeftHand = paw(6 * time + 0.4), RightHand = paw(6 * time + 0.9) }
end

local function dizzy(time)
  return poses.legs({ 0.1, 0, 0 }, { 0.45, 0, 0.4 }, {
    move = { 0, -0.45, 0 }, Pelvis = { -13, 0, 0 }, Head = { 12 + 12 * wave(1.5 * time), 0, 18 * wave(1.5 * time - 0.25) } })
end

return { rev = poses.sequence(rig, { { 3, rev } }), ram = poses.sequence(rig, { { 1.1, rev }, { 0.9, ram }, { 1.4, dizzy }, { 0.3, poses.rest } }) }
