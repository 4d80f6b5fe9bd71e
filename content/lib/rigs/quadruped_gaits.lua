-- The looping clips of a four-legged animal, as makers by name.

local gait, poser = require "lib/rigs/gait", require "lib/rigs/poser"
local wave, ease = poser.wave, poser.ease

local makers = {}

local function feet(phases, hind, front)
  return {
    LeftFoot = with(hind, { phases[1] }), RightFoot = with(hind, { phases[2] }),
    LeftHand = with(front, { phases[3] }), RightHand = with(front, { phases[4] }),
  }
end

local function ears(pose, back, flop)
  pose.LeftEar, pose.RightEar = { 0, -back, flop }, { 0, back, -flop }
  return pose
end

-- Curves the body into a turn, with the head leading, and banks it by `bank` degrees.
local function curved(pose, side, bank)
  for name, yaw in next, { Pelvis = -7, Spine = 9, Chest = 6, Neck = 10, Head = 10, Tail = -18 } do
    pose[name][2] = pose[name][2] + yaw * side
  end
  pose.Pelvis[3], pose.Neck[3] = pose.Pelvis[3] - bank * side, pose.Neck[3] + 0.4 * bank * side
  pose.move[1] = pose.move[1] + (0.03 + bank / 80) * side
  return pose
end

local function walking_body(t)
  return ears({
    move = { 0.012 * wave(t + 0.5), -0.05 + 0.014 * wave(2 * t), 0 },
    Pelvis = { 1.2 * wave(2 * t), 4 * wave(t + 0.25), -2.5 * wave(t) },
    Spine = { 0, -4 * wave(t + 0.25), 2.5 * wave(t) }, Chest = { 0, 2 * wave(t), -2 * wave(t - 0.3) },
    Neck = { 7 + 4 * wave(2 * t - 0.7), -2 * wave(t), 0 }, Head = { -6 - 4 * wave(2 * t - 0.8), 0, 0 },
    Tail = { 0, 16 * wave(t), 0 }, TailTip = { 0, 16 * wave(t - 0.15), 0 },
  }, 0, 4 * wave(2 * t - 0.2))
end

local function trotting_body(t)
  return ears({
    move = { 0, -0.04 - 0.035 * wave(2 * t), 0 },
    Pelvis = { 0, 3 * wave(t + 0.25), -2 * wave(t) }, Spine = { 0, -3 * wave(t + 0.25), 2 * wave(t) },
    Chest = { 0, 0, 2 * wave(t) },
    Neck = { 4 + 4 * wave(2 * t - 0.15), 0, 0 }, Head = { -7 - 3 * wave(2 * t - 0.2), 0, 0 },
    Tail = { 30 - 12 * wave(2 * t - 0.2), 8 * wave(t), 0 }, TailTip = { -14 * wave(2 * t - 0.35), 0, 0 },
  }, 12, 9 * wave(2 * t - 0.2))
end

-- The back rounds as the hind legs swing under it, and hollows in the stretch after they push.
local function galloping_body(t)
  local round, dive = wave(t - 0.92), wave(t - 0.68)
  return ears({
    move = { 0, -0.05 + 0.085 * dive + 0.03 * wave(2 * t - 0.78), 0.03 * round },
    Pelvis = { 9 * dive - 11 * round, 0, 0 }, Spine = { 14 * round, 0, 0 }, Chest = { 5 * round, 0, 0 },
    Neck = { 20 - 4 * dive - 5 * round, 0, 0 }, Head = { -19 - 4 * wave(t - 0.8), 0, 0 },
    Tail = { 55 + 18 * wave(t - 0.8), 0, 0 }, TailTip = { 20 * wave(t - 0.95), 0, 0 },
  }, 38, 12 * wave(t - 0.7))
end

local function bending(body, side, bank)
  return function(t) return curved(body(t), side, bank) end
end

local WALKING_FEET = feet({ 0, 0.5, 0.3, 0.8 }, { lift = 0.12, curl = 40 }, { lift = 0.19, curl = 70 })

gait.add_with_turns(makers, "walk", function(rig, side)
  return { speed = rig.speeds.walk, turnRate = 70 * side, duty = 0.56, sweep = 0.8, feet = WALKING_FEET,
           body = bending(walking_body, side, 2) }
end)

gait.add_with_turns(makers, "back", function(rig, side)
  return { speed = -rig.speeds.back, turnRate = -60 * side, duty = 0.56, sweep = 0.6, feet = WALKING_FEET,
           body = bending(walking_body, side, 0) }
end)

gait.add_with_turns(makers, "trot", function(rig, side)
  return { speed = rig.speeds.trot, turnRate = 85 * side, duty = 0.35, sweep = 0.88,
           feet = feet({ 0, 0.5, 0.48, 0.98 }, { lift = 0.22, curl = 55 }, { lift = 0.34, curl = 100, peak = 1.1 }),
           body = bending(trotting_body, side, 6) }
end)

gait.add_with_turns(makers, "run", function(rig, side)
  return { speed = rig.speeds.run, turnRate = 100 * side, duty = 0.19, sweep = 0.95,
           feet = feet({ 0.08, 0.19, 0.56, 0.67 }, { lift = 0.36, curl = 95, peak = 0.7 },
                       { lift = 0.44, curl = 120, peak = 1.15 }),
           body = bending(galloping_body, side, 12) }
end)

for name, side in next, { turn_left = -1, turn_right = 1 } do
  makers[name] = function(rig)
    return gait.cycle(rig, { speed = 0, turnRate = 120 * side, duty = 0.56, length = 0.6, feet = WALKING_FEET,
                             body = bending(walking_body, side, 0) })
  end
end

-- 1 between two phases and 0 elsewhere, with edges that take `edge`.
local function during(t, from, to, edge) return ease((t - from) / edge) - ease((t - to) / edge) end

-- It breathes, stares to one side and chews, with a flick of an ear and of the tail.
function makers.idle(rig)
  return poser.bake(rig, { length = 6, loop = true, samples = 90 }, function(t)
    local breath, look = wave(2 * t), during(t, 0.3, 0.62, 0.07)
    local chew = during(t, 0.38, 0.6, 0.02) * (1 - wave(15 * t)) / 2
    local wag = during(t, 0.78, 0.88, 0.02)
    return {
      move = { 0.01 * wave(t + 0.25), -0.008 + 0.005 * breath, 0 },
      Neck = { 1.2 * breath, 14 * look, 0 }, Head = { -breath, 24 * look, -4 * look }, Jaw = { 8 * chew, 4 * chew, 0 },
      LeftEar = { 0, -35 * during(t, 0.12, 0.15, 0.02), 0 }, RightEar = { 0, 30 * during(t, 0.24, 0.5, 0.03), 0 },
      Tail = { 15 * wag, 30 * wag * wave(18 * t), 0 }, TailTip = { 0, 6 * wave(2 * t), 0 },
    }
  end)
end

local function paddle(rig, speed, length, side)
  local function stroke(phase, ahead) return { 0, 0.26 + 0.14 * wave(phase), ahead + 0.26 * wave(phase - 0.25), 50 } end
  return poser.bake(rig, {
    length = length, loop = true, samples = 20,
    travel = { { 0, 0, 0, 0 }, { length, 0, 0, speed * length } }, turn = { { 0, 0 }, { length, 80 * side * length } },
  }, function(t)
    return curved(ears({
      move = { 0, -0.08 + 0.015 * wave(2 * t), 0 },
      Pelvis = { -10, 0, 3 * wave(t) }, Spine = { 0, 0, 0 }, Chest = { 0, 0, 0 },
      Neck = { 10 + 3 * wave(2 * t), 0, 0 }, Head = { -12, 0, 0 }, Tail = { 40, 15 * wave(t), 0 },
      LeftHand = stroke(t, 0.1), RightHand = stroke(t + 0.5, 0.1),
      LeftFoot = stroke(t + 0.4, -0.1), RightFoot = stroke(t + 0.9, -0.1),
    }, 25, 0), side, 0)
  end)
end

function makers.swim_idle(rig) return paddle(rig, 0, 1, 0) end
for name, side in next, { swim = 0, swim_left = -1, swim_right = 1 } do
  makers[name] = function(rig) return paddle(rig, rig.speeds.swim, 0.6, side) end
end

-- It runs on the air, with its ears up.
function makers.fall(rig)
  local function flail(phase, x, ahead) return { x, 0.2 + 0.1 * wave(phase), ahead + 0.2 * wave(phase - 0.25), 35 } end
  return poser.bake(rig, { length = 0.55, loop = true }, function(t)
    return ears({
      move = { 0, 0.03, 0 }, Pelvis = { 5, 0, 3 * wave(t) }, Neck = { -10, 0, 0 }, Head = { 10, 0, 3 * wave(t) },
      Jaw = { 12, 0, 0 }, Tail = { 70, 15 * wave(2 * t), 0 },
      LeftHand = flail(t, -0.1, 0.2), RightHand = flail(t + 0.5, 0.1, 0.2),
      LeftFoot = flail(t + 0.3, -0.12, -0.12), RightFoot = flail(t + 0.8, 0.12, -0.12),
    }, 10, -25 + 8 * wave(2 * t))
  end)
end

return makers
