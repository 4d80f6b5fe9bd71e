-- Clips for upright deer in cut-scenes, by name, each baked when it is first asked for.

local poser, poses, duel = require "lib/rigs/poser", require "animation/creature/human/poses", require "animation/duel/poses"
local rig = require "models/creature/human_rig"
local arms, both_arms, wave, STAND = poses.arms, poses.both_arms, poser.wave, poses.STAND

local function loop(length, pose_at) return function() return poses.loop(length, { samples = 24 }, pose_at) end end
local function once(description) return function() return poses.clip(description) end end
local function talking(t, pose) return with(pose, { Jaw = { 12 + 12 * wave(5 * t), 0, 0 } }) end

local SEAT = { move = { 0, -0.4, -0.1 }, LeftFoot = { -0.12, 0, 0.42 }, RightFoot = { 0.12, 0, 0.42 } }
local function kneeling(t)
  return arms({ 35, 10, 70 }, { 15, 14, 10 }, { move = { 0, -0.46, -0.05 }, Spine = { 16 + 3 * wave(t), 0, 0 }, Head = { -14, 0, 0 },
    LeftFoot = { -0.08, 0, 0.42 }, RightFoot = { 0.06, 0.04, -0.5, 60 } })
end
local function aiming(pitch)
  return arms({ 4, 16, 24 }, { 78 + pitch, 0, 2, 20 }, with(STAND, { Chest = { -3, -22, 0 }, Head = { 8, 22, 0 } }))
end
local HURL = both_arms({ 170, 18, 5 }, with(STAND, { Spine = { -12, 0, 0 }, Head = { -35, 0, 0 } }))

return poser.on_demand(rig, {
  stand = loop(2.4, function(t) return with(STAND, { Chest = { -6 - 3 * wave(t), 0, 0 }, Head = { 4 + 2 * wave(t), 0, 0 } }) end),
  guard = loop(0.6, function(t) return duel.guard(wave(t)) end),
  speak = loop(1.6, function(t)
    return talking(t, arms({ -15, 40, 80 }, { 35, 30 + 10 * wave(t), 70 }, with(STAND, { Head = { 4 * wave(2 * t), 0, 5 } })))
  end),
  point_up = loop(1.6, function(t) return talking(t, arms({ 0, 150 + 4 * wave(t), 0 }, { -15, 40, 80 }, with(STAND, { Head = { -16, 0, 0 } }))) end),
  look_up = loop(2, function(t) return with(STAND, { Chest = { -12, 0, 0 }, Head = { -34, 14 * wave(t), 0 } }) end),
  flex = loop(0.2, function(t) return with(duel.FLEX, { Head = { -6, 30 + 1.5 * wave(t), 0 } }) end),
  strain = loop(0.15, function(t)
    return with(both_arms({ 0, 120, 0 }, SEAT), { LeftForearm = { 0, 0, -125 }, RightForearm = { 0, 0, 125 }, Head = { -20, 3 * wave(t), 0 }, Jaw = { 25, 0, 0 } })
  end),
  sit = loop(3, function(t) return both_arms({ 25, 22, 60 }, with(SEAT, { Chest = { -6 - 2 * wave(t), 0, 0 }, Head = { 6, 0, 0 } })) end),
  sit_speak = loop(1.6, function(t) return talking(t, arms({ 25, 22, 60 }, { 30, 35 + 8 * wave(t), 100 }, with(SEAT, { Head = { 8, 0, 6 } }))) end),
  slump = loop(3, function(t) return both_arms({ 20, 8, 25 }, with(SEAT, { Spine = { 18 + 3 * wave(t), 0, 0 }, Head = { 14, 0, 12 } })) end),
  stamp = loop(0.5, function(t)
    return arms({ 40, 10, 50 }, { 45 + 55 * math.sin(math.pi * t ^ 2.2), 5, 45 }, with(SEAT, { Spine = { 10, 0, 0 }, Head = { 14, 0, 0 } }))
  end),
  kneel = loop(1.2, kneeling),
  kneel_speak = loop(1.6, function(t) return talking(t, kneeling(t)) end),
  aim = loop(0.4, function(t) return aiming(0.6 * wave(t)) end),
  recoil = once { length = 0.6, { 0, aiming(0) }, { 0.1, aiming(45) }, { 1, aiming(0) } },
  reel = loop(1, function() return duel.REEL end),
  topple = once { length = 0.7, { 0, duel.REEL }, { 0.25, duel.REEL }, { 1, duel.FLAT } },
  hurl = once { length = 0.9, { 0, STAND }, { 0.4, poses.CROUCH }, { 0.6, poses.CROUCH }, { 0.8, HURL }, { 1, HURL } },
  toss = once { length = 1.2, { 0, aiming(0) }, { 0.3, aiming(-50) }, { 0.5, aiming(115) }, { 1, STAND } },
})
