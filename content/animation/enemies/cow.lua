-- The cow grazes. When she has had enough she rears up, thinks about it, and comes down.

local poser, poses = require "lib/rigs/poser", require "animation/enemies/poses"
local rig = require("models/enemies/cow").rig

local PLANTED = { 0, 0, 0 }
local REAR = poses.legs({ 0.1, 1.3, -0.1, 70 }, PLANTED, { move = { 0, -0.16, 0 }, Pelvis = { -48, 0, 0 }, Head = { 20, 0, 0 }, Jaw = { 25, 0, 0 } })
local SLAM = poses.legs({ 0.2, 0, 0.15 }, PLANTED, { move = { 0, -0.06, 0.05 }, Pelvis = { 10, 0, 0 }, Neck = { 14, 0, 0 }, Tail = { 90, 0, 0 } })

return {
  graze = poses.graze(rig, 75),
  stomp = poser.keyed(rig, {
    length = 2.8,
    { 0, {} }, { 0.3, REAR }, { 0.52, REAR }, { 0.61, SLAM }, { 0.8, SLAM }, { 1, {} },
  }),
}
