-- Words for the animals' poses (see lib/rigs/poser).

local poser, quat, vec = require "lib/rigs/poser", require "lib/rigs/quat", require "lib/vec"

local poses = {}

-- Which hit colliders an attack switches on.
poses.HANDS, poses.LEGS, poses.HEAD = 3, 12, 16

-- The events that keep those colliders on between two times.
function poses.strike(limbs, from, to) return { { from, "OnHitEventStart", limbs }, { to, "OnHitEventEnd" } } end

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
