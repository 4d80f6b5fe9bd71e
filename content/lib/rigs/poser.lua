-- Bakes poses into clips for a rig. A pose is a table of lists, and what it leaves out is at rest:
--   move = { x, y, z }                   shifts the pelvis
--   Head = { x, y, z }                   a bone's Euler angles: +x nods down, +y turns right, +z leans left
--   LeftFoot = { x, y, z, pitch, yaw }   a leg's end, from where it stands; the leg is bent to reach it
-- Distances are in leg lengths (`rig.leg` metres), so one pose suits animals of any size. Each leg is bent to
-- put its foot where the pose asks; a foot out of reach draws the hip after it, and the hip of a leg with `give`
-- rides up by that many leg lengths while it bears weight. The engine's `bake_poses` does the solving.

local poser = {}

local ZERO = { 0, 0, 0 }
local SAMPLE_RATE = 30  -- a second

-- The length of a bone seen from the side, and the pitch that swings it there from straight down.
local function side_view(from, to)
  local y, z = to[2] - from[2], to[3] - from[3]
  return math.sqrt(y * y + z * z), math.atan(-z, -y)
end

-- Completes a rig from its `bones`. `legs` names the last of the three bones of each leg; the three lie one
-- below another seen from the front, and the middle joint bends to the side that it already leans to.
function poser.rig(bones, legs)
  local rig = { bones = bones, at = {}, parent = {}, legs = {} }
  for _, bone in ipairs(bones) do rig.at[bone.name], rig.parent[bone.name] = bone.at, bone.parent end
  for i, tip in ipairs(legs) do
    local leg = { tip = tip, lower = rig.parent[tip], upper = rig.parent[rig.parent[tip]] }
    leg.first, leg.firstPitch = side_view(rig.at[leg.upper], rig.at[leg.lower])
    leg.second, leg.secondPitch = side_view(rig.at[leg.lower], rig.at[tip])
    leg.bend = leg.firstPitch < leg.secondPitch and -1 or 1
    rig.legs[i], rig.legs[tip] = leg, leg
  end
  rig.leg = rig.at[rig.legs[1].upper][2]
  return rig
end

-- A clip from `pose_at(phase)`, with the phase going from 0 to 1. Every pose names the same bones.
-- `clip` has the clip's other fields, and may say how many `samples` to take.
function poser.bake(rig, clip, pose_at)
  local count = clip.samples or math.ceil(clip.length * SAMPLE_RATE)
  local baked = with(clip, { tracks = bake_poses(rig, count, pose_at) })
  baked.samples = nil
  return baked
end

function poser.ease(t)
  t = math.max(0, math.min(1, t))
  return t * t * (3 - 2 * t)
end

-- A wave of one cycle for each unit of `phase`, at its crest at 0.
function poser.wave(phase) return math.cos(2 * math.pi * phase) end

-- A clip that eases through the poses of its list part, each { phase, pose }.
function poser.keyed(rig, description)
  local clip, keys, names = {}, { table.unpack(description) }, {}
  for field, value in next, description do clip[field] = type(field) == "string" and value or nil end
  for _, key in ipairs(keys) do
    for name in next, key[2] do names[name] = true end
  end
  return poser.bake(rig, clip, function(phase)
    local index = 1
    while index < #keys - 1 and keys[index + 1][1] < phase do index = index + 1 end
    local from, to, pose = keys[index], keys[index + 1], {}
    local t = poser.ease((phase - from[1]) / (to[1] - from[1]))
    for name in next, names do
      local a, b, mixed = from[2][name] or ZERO, to[2][name] or ZERO, {}
      for i = 1, 5 do mixed[i] = (a[i] or 0) * (1 - t) + (b[i] or 0) * t end
      pose[name] = mixed
    end
    return pose
  end)
end

-- The `travel` of a leap that leaves the ground at the phase `takeoff` and is back on it at the end.
function poser.leap(length, takeoff, height, speed)
  local STEPS = 24
  return each(STEPS + 1, function(i)
    local phase = (i - 1) / STEPS
    local flown = math.max(0, (phase - takeoff) / (1 - takeoff))
    return { phase * length, 0, 4 * height * flown * (1 - flown), speed * phase * length }
  end)
end

-- A table of clips, each baked by its maker when it is first asked for.
function poser.on_demand(rig, makers)
  return setmetatable({}, { __index = function(clips, name)
    clips[name] = (makers[name] or error('unknown clip "' .. name .. '"', 2))(rig)
    return clips[name]
  end })
end

return poser
