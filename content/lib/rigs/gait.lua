-- Stepping cycles whose planted feet stay still on the ground under the clip's own root motion.

local poser = require "lib/rigs/poser"

local gait = {}

local STANCE_SAMPLES = 12     -- however short the stance, so that a foot stays put between them too
local FEWEST_SAMPLES = 32
local FOLLOW_THROUGH = 0.45  -- how much of the ground's speed a foot keeps as it lifts, and has as it lands

-- Where a foot that is planted at its home at time 0 is, `time` seconds later, seen from the moving body.
local function planted(rig, home, speed, turn_rate, time)
  local angle = math.rad(turn_rate) * time
  local sin, cos = math.sin(angle), math.cos(angle)
  local x, z = home[1], home[3] - speed * time
  if turn_rate ~= 0 then
    local radius = speed / math.rad(turn_rate)
    x, z = home[1] - radius * (1 - cos), home[3] - radius * sin
  end
  return { (x * cos - z * sin - home[1]) / rig.leg, 0, (x * sin + z * cos - home[3]) / rig.leg, 0, -math.deg(angle) }
end

local function foot_pose(rig, tip, step, style, length, phase)
  local stance = style.duty * length
  local since_landing = (phase - step[1] + style.duty / 2) % 1
  local home, speed, turn_rate = rig.at[tip], style.speed, style.turnRate or 0
  if since_landing <= style.duty then
    return planted(rig, home, speed, turn_rate, since_landing * length - stance / 2)
  end
  local t = (since_landing - style.duty) / (1 - style.duty)
  local carry = FOLLOW_THROUGH * (length - stance) * t * (1 - t) * (1 - 2 * t)
  local foot = planted(rig, home, speed, turn_rate, stance * (0.5 - poser.ease(t)) + carry)
  foot[2] = step.lift * math.sin(math.pi * t ^ (step.peak or 0.9))
  foot[4] = step.curl * math.sin(math.pi * t ^ 0.6)
  return foot
end

-- style: speed (m/s), turnRate (degrees a second to the right), duty (the share of a cycle that a foot is down),
-- sweep (leg lengths that it covers meanwhile) or length (seconds), body(phase) for the rest of the pose, and
-- feet: for each leg { the phase of mid-stance, lift = leg lengths, curl = degrees, peak = below 1 lifts early }.
function gait.cycle(rig, style)
  local length = style.length or style.sweep * rig.leg / (style.duty * math.abs(style.speed))
  return poser.bake(rig, {
    length = length, loop = true, samples = math.max(FEWEST_SAMPLES, math.ceil(STANCE_SAMPLES / style.duty)),
    travel = { { 0, 0, 0, 0 }, { length, 0, 0, style.speed * length } },
    turn = { { 0, 0 }, { length, (style.turnRate or 0) * length } },
  }, function(phase)
    local pose = style.body(phase)
    for tip, step in next, style.feet do pose[tip] = foot_pose(rig, tip, step, style, length, phase) end
    return pose
  end)
end

-- Adds the makers `name`, `name_left` and `name_right`. `style_for(rig, side)` gets -1, 0 or 1.
function gait.add_with_turns(makers, name, style_for)
  for suffix, side in next, { [""] = 0, _left = -1, _right = 1 } do
    makers[name .. suffix] = function(rig) return gait.cycle(rig, style_for(rig, side)) end
  end
end

return gait
