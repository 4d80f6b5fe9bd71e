-- Words for the animals' poses (see lib/rigs/poser).

local poser, quat, vec = require "lib/rigs/poser", require "lib/rigs/quat", require "lib/vec"

local poses = {}

local BLEND_TIME = 0.2  -- seconds

local function mixed(from, to, t, names)
  local pose = {}
  for name in next, names do
    pose[name] = each(4, function(i) return ((from[name] or {})[i] or 0) * (1 - t) + ((to[name] or {})[i] or 0) * t end)
  end
  return pose
end

-- One clip from several acts, each { seconds, function(seconds so far) that gives a pose }, eased into each other.
function poses.sequence(rig, acts)
  local names, starts, length = {}, {}, 0
  for i, act in ipairs(acts) do
    for name in next, act[2](0) do names[name] = true end
    starts[i], length = length, length + act[1]
  end
  return poser.bake(rig, { length = length }, function(phase)
    local time, i = phase * length, #acts
    while starts[i] > time do i = i - 1 end
    local before = acts[math.max(1, i - 1)][2]
    return mixed(before(time), acts[i][2](time), poser.ease((time - starts[i]) / BLEND_TIME), names)
  end)
end

function poses.rest() return {} end

-- A quadruped's pose with both front feet and both hind feet placed; x is outward.
function poses.legs(front, hind, pose)
  local function left(foot) return { -foot[1], foot[2], foot[3], foot[4] } end
  return with(pose, { LeftHand = left(front), RightHand = front, LeftFoot = left(hind), RightFoot = hind })
end

-- A biped's pose with both arms placed: Euler angles of the right upper arm and forearm, which the left mirrors.
function poses.arms(upper, fore, pose)
  local function left(angles) return { angles[1], -angles[2], -angles[3] } end
  return with(pose, { RightUpperArm = upper, RightForearm = fore, LeftUpperArm = left(upper), LeftForearm = left(fore) })
end

-- Swings a quadruped's baked clip round its front feet, by `degrees_at(phase)`.
function poses.spun(rig, clip, degrees_at)
  local track, arm = clip.tracks[1], vec(0, 0, rig.at.Pelvis[3] - rig.at.LeftHand[3])
  local last = #track.rotation // 4 - 1
  for i = 0, last do
    local degrees = degrees_at(i / last)
    local turn = quat.mul(quat.euler(0, degrees, 0), { table.unpack(track.rotation, 4 * i + 1, 4 * i + 4) })
    table.move(turn, 1, 4, 4 * i + 1, track.rotation)
    table.move((arm + { table.unpack(track.offset, 3 * i + 1, 3 * i + 3) }):turned(degrees) - arm, 1, 3, 3 * i + 1, track.offset)
  end
  return clip
end

-- A quadruped lowers its head, chews, and looks up again.
function poses.graze(rig, dip)
  return poser.bake(rig, { length = 7, loop = true, samples = 84 }, function(t)
    local down = poser.ease(t / 0.15) * (1 - poser.ease((t - 0.6) / 0.15))
    return { Neck = { dip * down, 0, 0 }, Head = { -0.35 * dip * down + 2 * poser.wave(14 * t), 12 * (1 - down) * poser.wave(2 * t), 0 },
             Jaw = { 6 + 6 * poser.wave(14 * t), 8 * poser.wave(14 * t - 0.25), 0 }, Tail = { 8, 0, 22 * poser.wave(4 * t) } }
  end)
end

return poses
