-- The boss deer's clips. Every attack holds its wind-up long enough to be read.
local poser, rig = require "lib/rigs/poser", require "models/creature/human_rig"
local poses, moves = require "animation/creature/human/poses", require "animation/creature/human/moves"

local arms, both_arms, clip, STAND, CROUCH = poses.arms, poses.both_arms, poses.clip, poses.STAND, poses.CROUCH

local clips = {}

local function braced(drop, pose) return with({ move = { 0, -drop, 0 }, LeftFoot = { -0.2, 0, 0.3 }, RightFoot = { 0.2, 0, -0.3 } }, pose) end

local GUNS_UP = both_arms({ 35, 20, 125 }, braced(0.08, { Chest = { -8, 0, 0 } }))
local AIM, KICK = { 92, -6, 2 }, { 108, -4, 22 }
local function aiming(left, right) return arms(left, right, braced(0.14, { Spine = { 4, 0, 0 } })) end

-- `shots` are animation events, evenly spaced through the middle of the clip. `after` follows them.
local function shooting(length, shots, after)
  local keys, step = { length = length, events = {}, { 0, STAND }, { 0.12, GUNS_UP }, { 0.24, GUNS_UP }, { 0.32, aiming(AIM, AIM) } }, 0.48 / #shots
  for i, shot in ipairs(shots) do
    local at = 0.36 + (i - 1) * step
    table.insert(keys.events, { at, shot })
    table.insert(keys, { at, aiming(AIM, AIM) })
    table.insert(keys, { at + step / 3, aiming(shot == "Fire_R" and AIM or KICK, shot == "Fire_L" and AIM or KICK) })
  end
  table.insert(keys.events, { 0.88, after })
  return clip(with(keys, { { 0.88, GUNS_UP }, { 1, STAND } }))
end
clips.volley = shooting(2.4, { "Fire_R", "Fire_L", "Fire_R", "Fire_L" }, "DropGun")
clips.barrage = shooting(2.2, { "Fire_Both", "Fire_Both", "Fire_Both" }, "DropGun")

local REARED = both_arms({ -35, 45, 40 }, braced(0.1, { Spine = { -20, 0, 0 }, Chest = { -20, 0, 0 }, Head = { -25, 0, 0 } }))
local GORING = both_arms({ -60, 25, 10 }, braced(0.3, { Pelvis = { 32, 0, 0 }, Spine = { 24, 0, 0 }, Chest = { 14, 0, 0 }, Head = { 25, 0, 0 } }))
clips.butt = clip {
  length = 1.5, events = { { 0.5, "SoundHead" } }, { 0, STAND }, { 0.2, REARED }, { 0.44, REARED }, { 0.54, GORING }, { 0.78, GORING }, { 1, STAND },
}
clips.charge = poser.bake(rig, { length = 2.3, events = { { 0.95, "SoundHead" } } }, function(t)
  local low, running = math.min(poser.ease(t / 0.15), poser.ease((1 - t) / 0.2)), t > 0.4 and t < 0.75
  local function foot(x, phase, stride) return { x, math.max(0, 0.3 * low * poser.wave(phase)), -stride * poser.wave(phase + 0.25) } end
  return both_arms({ -60 * low, 22, 15 }, {
    move = { 0, -0.28 * low, 0 }, Pelvis = { 32 * low, 0, 0 }, Spine = { 24 * low, 0, 0 }, Chest = { 14 * low, 0, 0 }, Head = { 20 * low, 0, 0 },
    LeftFoot = running and foot(-0.1, 8 * t + 0.5, 0.45) or { -0.15, 0, 0.2 * low }, RightFoot = foot(0.1, 8 * t, (running and 0.45 or -0.3) * low),
  })
end)

-- The sword points `yaw` degrees to the right and `lift` upward, and the whole body is turned by `spin`.
local function cut(yaw, lift, wrist, spin)
  local sin, cos = math.sin(math.rad(spin or 0)), math.cos(math.rad(spin or 0))
  return arms({ 10, 50, 50 }, { 90 + lift, 0, 8, yaw / 2 }, braced(0.25, {
    Pelvis = { 0, spin or 0, 0 }, Spine = { 8 - lift / 4, yaw / 4, 0 }, Chest = { -lift / 6, yaw / 4, 0 }, Head = { 0, -yaw / 2.4, 0 }, RightHand = { wrist, 0, 0 },
    LeftFoot = { 0.25 * sin - 0.1, 0, 0.3 * cos }, RightFoot = { 0.1 - 0.25 * sin, 0, -0.3 * cos } }))
end
local RAISED = cut(70, 70, 20)
function clips.slash(sound)
  return clip { length = 1.7, events = { { 0.48, sound } },
    { 0, STAND }, { 0.18, RAISED }, { 0.46, cut(95, 65, 30) }, { 0.56, cut(-110, -25, 85) }, { 0.8, cut(-110, -25, 85) }, { 1, STAND } }
end
function clips.whirl(sound)
  return poser.bake(rig, { length = 2.3, events = { { 0.95, sound } } }, function(t)
    local out = math.min(poser.ease(t / 0.15), poser.ease((1 - t) / 0.15))
    return cut(130 * out, -60 + 48 * out, 85 * out, t < 0.38 and 50 * out or 50 - 770 * poser.ease((t - 0.38) / 0.42))
  end)
end

clips.backflip = poser.bake(rig, { length = 0.65 }, function(t)
  local tuck, angle = math.sin(math.pi * t), -360 * poser.ease(t)
  local sin, cos, rise, down = math.sin(math.rad(angle)), math.cos(math.rad(angle)), 0.9 * tuck, 0.96 - 0.45 * tuck
  local foot = { 0, 0.96 + rise - down * cos, -down * sin, angle }
  return both_arms({ 20, 16 + 65 * tuck, 20 }, { move = { 0, rise, 0 }, Pelvis = { angle, 0, 0 }, LeftFoot = foot, RightFoot = foot })
end)

local FLEX = with(both_arms({ 0, 92, 0 }, braced(0.2, { Chest = { -14, 0, 0 }, Head = { -15, 0, 0 } })), { LeftForearm = { 0, 0, -100 }, RightForearm = { 0, 0, 100 } })
clips.taunt = clip { length = 1.6, { 0, STAND }, { 0.15, CROUCH }, { 0.32, FLEX }, { 0.8, FLEX }, { 1, STAND } }
clips.flinch = clip { length = 0.3, { 0, {} }, { 0.25, { Neck = { -22, 0, 8 }, Head = { -25, 15, 0 } } }, { 1, {} } }

local KNEEL = arms({ 25, 10, 10 }, { 45, 8, 60 }, {
  move = { 0, -0.55, -0.1 }, Pelvis = { 24, 0, 0 }, Spine = { 22, 0, 0 }, Head = { 25, 0, 0 }, LeftFoot = { -0.08, 0.06, -0.55, 60 }, RightFoot = { 0.18, 0, 0.3 } })
function clips.collapse(drop) return clip { length = 1.3, events = { { 0.3, drop } }, { 0, STAND }, { 0.2, REARED }, { 0.6, KNEEL }, { 1, KNEEL } } end
clips.kneel = poses.loop(1.2, {}, function(t) return with(KNEEL, { Chest = { 6 + 5 * poser.wave(t), 0, 0 } }) end)

-- For cut-scenes.
local function held(pose) return poses.loop(2.4, {}, function(t) return with(pose, { Neck = { 2 * poser.wave(t), 0, 0 } }) end) end
clips.aim, clips.brandish = held(aiming(AIM, AIM)), held(RAISED)
clips.point_up = held(with(KNEEL, { RightUpperArm = { -205, 0, 10 }, RightForearm = { -5, 0, 0 }, Head = { -45, 0, 0 } }))

return clips
