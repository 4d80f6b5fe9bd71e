-- The upright body's clips, on the ground and in the air.

local poser, rig, poses = require "lib/rigs/poser", require "models/creature/human_rig", require "animation/creature/human/poses"

local arms, both_arms, clip, wave, STAND, CROUCH = poses.arms, poses.both_arms, poses.clip, poser.wave, poses.STAND, poses.CROUCH

local clips = {}
for _, name in ipairs { "walk", "trot", "run", "run_left", "run_right", "fall" } do clips[name] = rig.clips[name] end

clips.idle = poses.loop(2.4, {}, function(t)
  local breath = wave(t)
  return both_arms({ 4, 17 + 2 * breath, 26 + 4 * breath }, with(STAND, { Chest = { -6 - 3 * breath, 0, 0 }, Head = { 4 + 2 * breath, 0, 0 } }))
end)

for name, side in pairs { turn_left = -1, turn_right = 1 } do
  clips[name] = poses.loop(0.45, {}, function(t)
    local function foot(x, phase) return { x, math.max(0, 0.16 * wave(phase)), 0 } end
    return with(STAND, { Chest = { -4, 20 * side, 0 }, Head = { 0, 25 * side, 0 }, LeftFoot = foot(-0.08, t), RightFoot = foot(0.08, t + 0.5) })
  end)
end

local SOAR = arms({ -20, 25, 100 }, { 172, -6, 6 }, {
  Chest = { -8, -12, 0 }, Head = { -25, 10, 0 }, LeftFoot = { 0, 0.5, 0.18, 40 }, RightFoot = { 0, 0.02, -0.12, 55 } })
local FLOAT = both_arms({ 15, 70, 35 }, { Spine = { 8, 0, 0 }, LeftFoot = { 0, 0.26, -0.15, 40 }, RightFoot = { 0, 0.2, 0.18, 10 } })
clips.jump = clip { length = 1.25, { 0, CROUCH }, { 0.12, SOAR }, { 0.6, SOAR }, { 1, FLOAT } }

local KNEEL = arms({ -45, 45, 20 }, { 52, 6, 8 }, {
  move = { 0, -0.58, -0.1 }, Pelvis = { 30, 0, 0 }, Spine = { 22, -12, 0 }, Head = { -20, 0, 0 },
  LeftFoot = { -0.18, 0, 0.3 }, RightFoot = { 0.08, 0.06, -0.55, 60 } })
clips.hard_landing = clip { length = 0.5, { 0, CROUCH }, { 0.15, KNEEL }, { 0.55, KNEEL }, { 1, STAND } }

-- The feet go round with the hips, tucked in.
local function somersault(length, fields)
  return poser.bake(rig, with(fields, { length = length }), function(t)
    local tuck = math.min(poser.ease(t / 0.15), poser.ease((1 - t) / 0.25))
    local angle = 360 * poser.ease(t * 1.1)
    local sin, cos = math.sin(math.rad(angle)), math.cos(math.rad(angle))
    local drop, down, ahead = -0.42 * tuck, 0.96 - 0.56 * tuck, 0.15 * tuck
    local foot = { 0, 0.96 + drop - down * cos - ahead * sin, ahead * cos - down * sin, angle }
    return both_arms({ 55 * tuck, 16, 24 + 80 * tuck }, {
      move = { 0, drop, 0 }, Pelvis = { angle, 0, 0 }, Spine = { 38 * tuck, 0, 0 }, Chest = { 34 * tuck, 0, 0 }, Head = { 30 * tuck, 0, 0 },
      LeftFoot = foot, RightFoot = foot })
  end)
end
clips.roll = somersault(0.62, {})
clips.rise = somersault(0.42, { travel = { { 0, 0, 0, 0 }, { 0.42, 0, 0, 1.2 } } })

local ARM_UP = arms({ -25, 40, 75 }, { 0, 125, 0 }, with(STAND, { Chest = { -6, 0, 8 }, Head = { 0, 0, -12 } }))
local function wave_at(bend) return with(ARM_UP, { RightForearm = { 0, 0, bend } }) end
clips.greet = clip {
  length = 1.5, { 0, STAND }, { 0.16, wave_at(10) }, { 0.3, wave_at(65) }, { 0.44, wave_at(10) }, { 0.58, wave_at(65) }, { 0.74, wave_at(10) }, { 1, STAND },
}

local POINT = arms({ -20, 40, 80 }, { 0, 145, 0 }, {
  move = { -0.14, -0.06, 0 }, Pelvis = { 0, 0, -12 }, Chest = { -4, 0, 18 }, Head = { -18, 30, 0 }, LeftFoot = { -0.1, 0, 0 }, RightFoot = { 0.3, 0, 0 } })
local DIP = with(arms({ -20, 40, 80 }, { 40, -35, 20 }, POINT), { move = { 0.1, -0.2, 0 }, Pelvis = { 6, 0, 10 }, Chest = { 12, -20, -10 }, Head = { 15, -25, 0 } })
local FLEX = with(both_arms({ 0, 92, 0 }, STAND), {
  move = { 0, -0.2, 0 }, LeftForearm = { 0, 0, -105 }, RightForearm = { 0, 0, 105 }, Chest = { -12, 0, 0 }, Head = { 0, 50, 0 },
  LeftFoot = { -0.25, 0, 0 }, RightFoot = { 0.25, 0, 0 } })
local LEFT_POINT, LEFT_DIP = poses.mirrored(POINT), poses.mirrored(DIP)
clips.dance = clip {
  length = 3, { 0, STAND }, { 0.08, POINT }, { 0.16, DIP }, { 0.24, POINT }, { 0.32, DIP }, { 0.4, LEFT_POINT }, { 0.48, LEFT_DIP },
  { 0.56, LEFT_POINT }, { 0.64, LEFT_DIP }, { 0.73, FLEX }, { 0.9, FLEX }, { 1, STAND },
}

-- The blows are for the upper body. The numbers are the hit types of the colliders that each one opens.
local function strikes(hit_type, from, to) return { { from, "OnHitEventStart", hit_type }, { to, "OnHitEventEnd" } } end

local GUARD = both_arms({ 35, 12, 105 }, { Spine = { 6, 0, 0 }, Swing = { 0, 45, 0 } })
local RIGHT = arms({ 10, 15, 115 }, { 98, 0, 2, 32 }, { Spine = { 10, -20, 0 }, Chest = { 4, -24, 0 }, Head = { -10, 40, 0 }, Swing = { -10, -25, 0 } })
local LEFT = with(poses.mirrored(RIGHT), { Swing = { 0, 70, 0 } })
clips.jab_right = clip { length = 0.2, events = strikes(2, 0.2, 0.8), { 0, GUARD }, { 0.4, RIGHT }, { 0.65, RIGHT }, { 1, GUARD } }
clips.jab_left = clip { length = 0.2, events = strikes(1, 0.2, 0.8), { 0, GUARD }, { 0.4, LEFT }, { 0.65, LEFT }, { 1, GUARD } }

local RAISED = both_arms({ 175, -14, 45 }, { Spine = { -14, 0, 0 }, Chest = { -12, 0, 0 }, Swing = { -110, 0, 0 } })
local SLAMMED = both_arms({ 95, -16, 5 }, { Spine = { 28, 0, 0 }, Chest = { 18, 0, 0 }, Head = { -25, 0, 0 }, Swing = { -15, -20, 0 } })
clips.hammer = clip { length = 0.5, events = strikes(16, 0.48, 0.8), { 0, GUARD }, { 0.35, RAISED }, { 0.55, SLAMMED }, { 0.75, SLAMMED }, { 1, GUARD } }

-- The sword arm points `yaw` degrees to the right and `lift` upward, and the trunk twists after it.
local function cut(yaw, lift, wrist)
  return arms({ 10, 45, 60 }, { 90 + lift, 0, 8, yaw / 2 }, {
    Spine = { 8, yaw / 4, 0 }, Chest = { -lift / 5, yaw / 4, 0 }, Head = { 0, -yaw / 2.4, 0 },
    RightHand = { wrist, 0, 0 }, Swing = { -lift, yaw / 2 - 15, 0 } })
end
clips.katana = clip {
  length = 0.65, events = strikes(4, 0.24, 0.62),
  { 0, cut(30, -20, 0) }, { 0.22, cut(130, 35, 40) }, { 0.5, cut(-120, -18, 85) }, { 0.72, cut(-120, -18, 85) }, { 1, cut(20, -20, 0) },
}
clips.saber = clip {
  length = 0.75, events = strikes(8, 0.16, 0.8),
  { 0, cut(20, -40, 0) }, { 0.16, cut(-90, 45, 50) }, { 0.4, cut(120, -10, 85) }, { 0.5, cut(110, 50, 50) }, { 0.74, cut(-100, -20, 85) }, { 1, cut(20, -40, 0) },
}

return clips
