-- Bakes poses into clips for a rig. A pose is a table of lists, and what it leaves out is at rest:
--   move = { x, y, z }                   shifts the pelvis
--   Head = { x, y, z }                   a bone's Euler angles: +x nods down, +y turns right, +z leans left
--   LeftFoot = { x, y, z, pitch, yaw }   a leg's end, from where it stands; the leg is bent to reach it
-- Distances are in leg lengths (`rig.leg` metres), so one pose suits animals of any size.

local quat = require "lib/rigs/quat"

local poser = {}

local ZERO = { 0, 0, 0 }
local SAMPLE_RATE = 30       -- a second
local LONGEST_REACH = 0.999  -- of a leg
local GIVE_HEIGHT = 0.25     -- leg lengths; a foot lifted this high bears no weight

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

local function corner(a, b, opposite)
  return math.acos(math.max(-1, math.min(1, (a * a + b * b - opposite * opposite) / (2 * a * b))))
end

-- Where a bone of the trunk is in model space, and how it is turned.
local function place(rig, name, turns, shift, known)
  if known[name] then return known[name][1], known[name][2] end
  local at, parent, turn = rig.at[name], rig.parent[name], turns[name] or quat.none
  if not parent then return { at[1] + shift[1], at[2] + shift[2], at[3] + shift[3] }, turn end
  local from, facing = place(rig, parent, turns, shift, known)
  local base = rig.at[parent]
  local x, y, z = quat.turn(facing, at[1] - base[1], at[2] - base[2], at[3] - base[3])
  known[name] = { { from[1] + x, from[2] + y, from[3] + z }, quat.mul(facing, turn) }
  return known[name][1], known[name][2]
end

-- Sets the leg's three turns. A foot out of reach draws the hip after it, as a shoulder blade slides, so it
-- is always exactly where it was asked to be; that slide is returned. Under weight, the hip of a leg with `give`
-- rides up by that many leg lengths before the joint bends.
local function solve_leg(rig, leg, foot, hip, facing, turns)
  local home = rig.at[leg.tip]
  local x, y, z = quat.turn(quat.inverse(facing), home[1] + foot[1] * rig.leg - hip[1],
    home[2] + foot[2] * rig.leg - hip[2], home[3] + foot[3] * rig.leg - hip[3])
  local distance = math.sqrt(x * x + y * y + z * z)
  local give = (leg.give or 0) * rig.leg * (1 - poser.ease(foot[2] / GIVE_HEIGHT))
  local reach = math.min(distance + give, (leg.first + leg.second) * LONGEST_REACH)
  local down = math.sqrt(x * x + y * y)
  local aim, splay = math.atan(-z, down), math.atan(x, math.abs(y))
  if y > 0 then aim, splay = math.atan(-z, -down), -splay end

  local upper = aim + leg.bend * corner(leg.first, reach, leg.second) - leg.firstPitch
  local lower = aim - leg.bend * corner(leg.second, reach, leg.first) - leg.secondPitch
  turns[leg.upper] = quat.mul(quat.euler(0, 0, math.deg(splay)), quat.euler(math.deg(upper), 0, 0))
  turns[leg.lower] = quat.euler(math.deg(lower - upper), 0, 0)
  local shin = quat.mul(facing, quat.mul(turns[leg.upper], turns[leg.lower]))
  turns[leg.tip] = quat.mul(quat.inverse(shin), quat.euler(foot[4] or 0, foot[5] or 0, 0))

  local lacking = 1 - reach / distance
  return { x * lacking, y * lacking, z * lacking }
end

local function solve(rig, pose)
  local move = pose.move or ZERO
  local turns, known = {}, {}
  local shifts = { Pelvis = { move[1] * rig.leg, move[2] * rig.leg, move[3] * rig.leg } }
  for name, angles in next, pose do
    if name ~= "move" and not rig.at[name] then error('a pose names the unknown bone "' .. name .. '"') end
    if name ~= "move" and not rig.legs[name] then turns[name] = quat.euler(angles[1], angles[2], angles[3]) end
  end
  for _, leg in ipairs(rig.legs) do
    local hip, facing = place(rig, leg.upper, turns, shifts.Pelvis, known)
    shifts[leg.upper] = solve_leg(rig, leg, pose[leg.tip] or ZERO, hip, facing, turns)
  end
  return turns, shifts
end

local function channel(frames, name, rest)
  if not frames[1][name] then return nil end
  local samples = { width = #rest }
  for i, frame in ipairs(frames) do table.move(frame[name] or rest, 1, #rest, (i - 1) * #rest + 1, samples) end
  return samples
end

-- A clip from `pose_at(phase)`, with the phase going from 0 to 1. Every pose names the same bones.
-- `clip` has the clip's other fields, and may say how many `samples` to take.
function poser.bake(rig, clip, pose_at)
  local count = clip.samples or math.ceil(clip.length * SAMPLE_RATE)
  local turns, shifts = {}, {}
  for i = 0, count do turns[i + 1], shifts[i + 1] = solve(rig, pose_at(i / count)) end
  local baked = with(clip, { tracks = each(rig.bones, function(bone)
    local rotation, offset = channel(turns, bone.name, quat.none), channel(shifts, bone.name, ZERO)
    if rotation or offset then return { bone.name, rotation = rotation, offset = offset } end
  end) })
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
