-- The upright body's climbing clips. A ledge that is held is 1.5 m above the body's origin and 0.4 m in front of it.

local poser, poses = require "lib/rigs/poser", require "animation/creature/human/poses"

local arms, both_arms, clip, wave, STAND, CROUCH = poses.arms, poses.both_arms, poses.clip, poser.wave, poses.STAND, poses.CROUCH

local SHIMMY, LADDER = 1.9, 3.6  -- m/s

local clips = {}

local function feet(y, z, pitch) return { LeftFoot = { -0.1, y, z, pitch }, RightFoot = { 0.1, y - 0.1, z, pitch } } end

local BRACED = both_arms({ 102, 14, 52 }, with(feet(-0.02, 0.3, -35), { move = { 0, -0.45, -0.2 }, Spine = { 8, 0, 0 }, Head = { -38, 0, 0 } }))
local HANG = both_arms({ 140, 6, 14 }, with(feet(-0.54, -0.14, 45), { move = { 0, -0.66, -0.12 }, Head = { -30, 0, 0 } }))
local HOLDS = { braced = BRACED, hang = HANG }

local function shifted(pose, x, y, z) return with(pose, { move = { pose.move[1] + x, pose.move[2] + y, pose.move[3] + z } }) end

local function shimmy(hold, side)
  local LENGTH = 0.5
  return poses.loop(LENGTH, { travel = { { 0, 0, 0, 0 }, { LENGTH, SHIMMY * LENGTH * side, 0, 0 } } }, function(t)
    local spread, pose = wave(t), shifted(hold, 0.06 * side * wave(t - 0.25), 0.02 * wave(2 * t), 0)
    for name, out in pairs { Left = -1, Right = 1 } do
      local arm, foot = hold[name .. "UpperArm"], hold[name .. "Foot"]
      pose[name .. "UpperArm"] = { arm[1], 24 * out * spread, arm[3] }
      pose[name .. "Foot"] = { foot[1] - 0.13 * out * spread, foot[2] + 0.08 * math.max(0, out * side * wave(t - 0.25)), foot[3], foot[4] }
    end
    return with(pose, { Head = { -20, 55 * side, 0 } })
  end)
end

-- The body comes up 1.62 m and forward 1.1 m, which it has done by the time that the clip counts as over.
local PRESS = both_arms({ 35, 22, 75 }, with(feet(0.1, 0.05, 20), { move = { 0, -0.35, -0.1 }, Pelvis = { 20, 0, 0 }, Spine = { 28, 0, 0 }, Head = { -35, 0, 0 } }))
local KNEE_UP = both_arms({ 45, 18, 8 }, with(CROUCH, { move = { 0, -0.5, -0.15 }, LeftFoot = { -0.1, 0.1, 0.2 }, RightFoot = { 0.1, -0.2, -0.45, 40 } }))
local function climb_up(hold, length)
  return clip {
    length = length, { 0, hold }, { 0.35, PRESS }, { 0.6, KNEE_UP }, { 0.8, CROUCH }, { 1, STAND },
    travel = { { 0, 0, 0, 0 }, { 0.12, 0, 0.03, 0 }, { 0.35, 0, 0.85, 0.05 }, { 0.6, 0, 1.62, 0.45 }, { 0.82, 0, 1.66, 1.1 }, { 1, 0, 1.66, 1.1 } },
  }
end

local LOOSE = both_arms({ 150, 25, 20 }, with(feet(0.1, -0.05, 30), { move = { 0, -0.1, -0.1 }, Head = { 20, 0, 0 } }))

for name, hold in pairs(HOLDS) do
  clips[name] = poses.loop(2, {}, function(t) return shifted(hold, 0.01 * wave(t), 0.012 * wave(t - 0.25), 0) end)
  clips[name .. "_left"], clips[name .. "_right"] = shimmy(hold, -1), shimmy(hold, 1)
  clips[name .. "_climb_up"] = climb_up(hold, name == "hang" and 0.95 or 0.75)
  clips[name .. "_catch"] = clip { length = 0.36, { 0, shifted(hold, 0, 0.2, 0) }, { 0.5, shifted(hold, 0, -0.07, 0.04) }, { 1, hold } }
  -- Far enough down not to catch the same ledge again.
  clips[name .. "_drop"] = clip { length = 0.36, { 0, hold }, { 1, LOOSE }, travel = { { 0, 0, 0, 0 }, { 0.4, 0, -0.15, 0 }, { 1, 0, -1, -0.05 } } }
  for way, side in pairs { left = -1, right = 1 } do
    local twisted = with(hold, { Chest = { 0, 25 * side, 0 }, Head = { -15, 45 * side, 0 } })
    clips[name .. "_turn_" .. way] = clip { length = 0.5, { 0, hold }, { 0.45, twisted }, { 1, hold } }
  end
end

clips.braced_catch_from_top = clip { length = 0.4, { 0, LOOSE }, { 0.5, shifted(BRACED, 0, -0.14, 0) }, { 1, BRACED } }
clips.hang_to_braced = clip { length = 0.35, { 0, HANG }, { 1, BRACED } }
clips.braced_to_hang = clip { length = 0.35, { 0, BRACED }, { 1, HANG } }

local COILED = shifted(BRACED, 0, -0.1, -0.04)
local SPRUNG = both_arms({ 165, 8, 10 }, with(feet(0.02, 0, 50), { move = { 0, -0.1, -0.1 }, Head = { -40, 0, 0 } }))
clips.hop_up = clip {
  length = 0.65, { 0, BRACED }, { 0.18, COILED }, { 0.4, SPRUNG }, { 0.7, SPRUNG }, { 1, BRACED },
  travel = { { 0, 0, 0, 0 }, { 0.18, 0, 0, 0 }, { 0.45, 0, 1.4, 0 }, { 0.7, 0, 2.2, 0 }, { 0.85, 0, 2.45, 0 }, { 1, 0, 2.45, 0 } },
}

clips.jump_back = clip {
  length = 0.55, { 0, BRACED }, { 0.2, COILED }, { 0.5, SPRUNG }, { 1, LOOSE },
  turn = { { 0, 0 }, { 0.2, 0 }, { 0.45, 180 }, { 1, 180 } },
  travel = { { 0, 0, 0, 0 }, { 0.2, 0, 0, 0 }, { 0.45, 0, 0.3, 0 }, { 1, 0, 0.85, 1.3 } },
}

for way, side in pairs { left = -1, right = 1 } do
  clips["look_" .. way] = poses.loop(1, {}, function(t)
    return with(shifted(BRACED, 0.14 * side, 0.01 * wave(t), 0), { Chest = { 0, 14 * side, 0 }, Head = { -5, 70 * side, 0 } })
  end)
  local flying = with(SPRUNG, { Pelvis = { 0, 0, -22 * side }, Head = { -10, 60 * side, 0 }, LeftFoot = { -0.35 * side, 0.15, 0, 40 }, RightFoot = { -0.35 * side, 0.1, 0, 40 } })
  clips["jump_" .. way] = clip {
    length = 0.55, { 0, BRACED }, { 0.2, shifted(COILED, -0.12 * side, 0, 0) }, { 0.5, flying }, { 1, BRACED },
    travel = { { 0, 0, 0, 0 }, { 0.2, 0, 0, 0 }, { 0.55, 0.7 * side, 0.25, 0 }, { 1, 1.35 * side, 0.05, 0 } },
  }
end

local function rungs(t)
  local reach = wave(t)
  local function arm(up) return { 88 + 42 * up, -22, 78 - 36 * up } end
  return arms(arm(reach), arm(-reach), {
    move = { 0.02 * reach, -0.12, -0.14 }, Chest = { 0, 0, -4 * reach }, Head = { -45, 0, 0 },
    LeftFoot = { 0, 0.22 - 0.22 * reach, 0.26 }, RightFoot = { 0, 0.22 + 0.22 * reach, 0.26 } })
end
clips.ladder = poses.loop(0.4, {}, function() return rungs(0.15) end)
for name, way in pairs { ladder_up = 1, ladder_down = -1 } do
  clips[name] = poses.loop(0.4, { travel = { { 0, 0, 0, 0 }, { 0.4, 0, 0.4 * LADDER * way, 0 } } }, rungs)
end

-- It starts on the floor with its back to the drop, and ends hanging from it.
clips.drop_to_ledge = clip {
  length = 0.7, { 0, STAND }, { 0.25, CROUCH }, { 0.55, PRESS }, { 1, BRACED },
  travel = { { 0, 0, 0, 0 }, { 0.28, 0, 0, 0 }, { 0.55, 0, -0.5, -0.6 }, { 0.85, 0, -1.35, -0.6 }, { 1, 0, -1.35, -0.6 } },
}

-- These start 0.55 m below the top, and wait for the body to be slid there.
local function mount(length, forward, middle)
  local wait = 0.14 / length
  return clip {
    length = length, { 0, STAND }, { wait, middle }, { 0.7, CROUCH }, { 1, STAND },
    travel = { { 0, 0, 0, 0 }, { wait, 0, 0, 0 }, { 0.65, 0, 0.6, forward / 2 }, { 0.86, 0, 0.62, forward }, { 1, 0, 0.62, forward } },
  }
end
clips.step_up = mount(0.36, 0.55, arms({ -25, 16, 60 }, { 45, 16, 70 }, { move = { 0, 0.1, 0 }, Spine = { 14, 0, 0 }, LeftFoot = { 0, 0.6, 0.35 }, RightFoot = { 0, 0.15, -0.1, 30 } }))
clips.lower_climb = mount(0.48, 0.75, with(PRESS, { LeftFoot = { -0.25, 0.55, 0.3 } }))

return clips
