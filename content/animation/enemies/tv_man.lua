-- The television's one attack is a bow, and a very deep one.

local poser, poses = require "lib/rigs/poser", require "animation/enemies/poses"
local rig = require("models/enemies/tv_man").rig

local STAND = poses.arms({ 0, 0, 3 }, { -10, 0, 0 }, {})
local BACK = poses.arms({ -160, 0, 25 }, { -50, 0, 0 }, { move = { 0, -0.08, 0.12 }, Spine = { -22, 0, 0 }, Chest = { -18, 0, 0 }, Head = { -15, 0, 0 } })
local BOW = poses.arms({ 50, 0, 12 }, { 0, 0, 0 }, { move = { 0, -0.08, 0.25 }, Pelvis = { 50, 0, 0 }, Spine = { 35, 0, 0 }, Head = { 10, 0, 0 }, LeftFoot = { 0, 0, 0.55 } })

return {
  bow = poser.keyed(rig, {
    length = 1.6,
    { 0, STAND }, { 0.3, BACK }, { 0.42, BACK }, { 0.52, BOW }, { 0.78, BOW }, { 1, STAND },
  }),
}
