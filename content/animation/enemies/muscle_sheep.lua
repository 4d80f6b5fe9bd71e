-- The muscle sheep's routine. Each of its attacks is a competition pose.

local poser, poses = require "lib/rigs/poser", require "animation/enemies/poses"
local rig = require("models/enemies/muscle_sheep").rig
local arms = poses.arms

local WIDE = { LeftFoot = { -0.25, 0, 0 }, RightFoot = { 0.25, 0, 0 }, move = { 0, -0.12, 0 } }
local STAND = arms({ 0, 0, 16 }, { -18, 0, 0 }, {})
local BICEPS = arms({ 0, 0, 88 }, { 0, 0, 108 }, with(WIDE, { Chest = { -8, 0, 0 }, Head = { 0, 50, 0 } }))
local POINT = with(BICEPS, { RightUpperArm = { -100, -25, 0 }, RightForearm = { 0, 0, 0 }, Chest = { 6, 20, 0 }, Head = { 0, -20, 0 } })
local CRAB = arms({ -40, 0, 28 }, { -25, 0, -80 }, with(WIDE, { move = { 0, -0.34, -0.1 }, Spine = { 26, 0, 0 }, Head = { -24, 0, 0 } }))
local VICTORY = arms({ 0, 0, 142 }, { 0, 0, 8 }, with(WIDE, { move = { 0, -0.03, 0 }, Spine = { -14, 0, 0 }, Head = { -22, 0, 0 } }))
local SIDE_CHEST = arms({ -25, 0, 12 }, { -45, 0, -70 }, {
  move = { 0, -0.12, 0 }, Pelvis = { 0, 45, 0 }, Chest = { -8, 14, 0 }, Head = { 0, -55, 0 }, LeftFoot = { 0, 0.14, 0.2, 50 } })

local idle = poser.bake(rig, { length = 1.2, loop = true }, function(t)
  return with(STAND, { move = { 0, -0.02 + 0.012 * poser.wave(2 * t), 0 }, Chest = { -5, 0, 3 * poser.wave(t) } })
end)

local missiles = poser.keyed(rig, {
  length = 2.6, events = with(each(3, function(i) return { 0.3 + 0.3 * i, "_SheepMissileSpawn" } end), { { 1.9, "_SheepMissileGo" } }),
  { 0, STAND }, { 0.15, BICEPS }, { 0.64, BICEPS }, { 0.73, POINT }, { 0.88, POINT }, { 1, STAND },
})

local summon = poser.keyed(rig, {
  length = 2.4, events = { { 0.6, "_SheepSpawn" }, { 1.6, "_SheepSpawn2" } },
  { 0, STAND }, { 0.2, SIDE_CHEST }, { 0.5, SIDE_CHEST }, { 0.65, VICTORY }, { 0.86, VICTORY }, { 1, STAND },
})

local function strain(i) return { 0.14 + 0.04 * i, with(CRAB, { Chest = { 0, 0, i % 2 == 0 and 4 or -4 } }) } end
local explode = poser.keyed(rig, with(with({
  length = 2.4, events = { { 0.2, "AttackVoicePlay" }, { 1.5, "SheepExplosion" } }, { 0, STAND },
}, each(10, strain)), { { 0.63, VICTORY }, { 0.86, VICTORY }, { 1, STAND } }))

return { idle = idle, missiles = missiles, summon = summon, explode = explode }
