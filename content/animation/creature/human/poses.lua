-- What the upright body's clips are made with.

local poser, rig = require "lib/rigs/poser", require "models/creature/human_rig"

local poses = {}

-- Each arm is { degrees forward, degrees outward, the elbow's bend, degrees swung to the right }.
function poses.arms(left, right, pose)
  return with(pose or {}, {
    LeftUpperArm = { -left[1], left[4] or 0, -left[2] }, LeftForearm = { -left[3], 0, 0 },
    RightUpperArm = { -right[1], right[4] or 0, right[2] }, RightForearm = { -right[3], 0, 0 },
  })
end

function poses.both_arms(arm, pose) return poses.arms(arm, arm, pose) end

-- The same pose, on the other side of the body.
function poses.mirrored(pose)
  local result = {}
  for name, v in next, pose do
    local other = name:find "^Left" and name:gsub("^Left", "Right") or name:gsub("^Right", "Left")
    local is_place = name == "move" or name:find "Foot$"
    result[other] = is_place and { -v[1], v[2], v[3], v[4] or 0 } or { v[1], -v[2], -v[3] }
  end
  return result
end

-- A clip of keys { phase, pose }. Its `travel` and `turn` are keyed by phase too, and its `events`.
function poses.clip(description)
  local function timed(keys)
    return keys and with(each(keys, function(key) return { key[1] * description.length, table.unpack(key, 2) } end), { smooth = keys.smooth })
  end
  return poser.keyed(rig, with(description, { travel = timed(description.travel), turn = timed(description.turn), events = timed(description.events) }))
end

function poses.loop(length, fields, pose_at)
  return poser.bake(rig, with(fields, { length = length, loop = true, samples = 16 }), pose_at)
end

-- Its arms cannot hang any closer than this.
poses.STAND = poses.both_arms({ 4, 16, 24 }, { move = { 0, -0.03, 0 }, Chest = { -5, 0, 0 }, LeftFoot = { -0.08, 0, 0 }, RightFoot = { 0.08, 0, 0 } })
poses.CROUCH = poses.both_arms({ 20, 25, 50 }, { move = { 0, -0.4, -0.12 }, Pelvis = { 22, 0, 0 }, Spine = { 14, 0, 0 }, Head = { -26, 0, 0 } })

return poses
