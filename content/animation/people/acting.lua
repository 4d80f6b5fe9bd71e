-- Clips for people in cut-scenes, by name, each baked when it is first asked for.

local poser, rig = require "lib/rigs/poser", require "lib/people/rig"
local wave = poser.wave

-- Both arms alike: degrees forward, degrees outward, and the elbow's bend.
local function arms(forward, outward, elbow, pose)
  return with({
    LeftUpperArm = { -forward, 0, -outward }, LeftForearm = { -elbow, 0, 0 },
    RightUpperArm = { -forward, 0, outward }, RightForearm = { -elbow, 0, 0 },
  }, pose)
end

local function loop(length, pose_at)
  return function() return poser.bake(rig, { length = length, loop = true }, pose_at) end
end

local makers = {
  gasp = loop(0.2, function(t)
    return arms(50, 22, 118, { move = { 0, -0.06, -0.04 }, Chest = { -8, 0, 0 }, Head = { -4, 1.5 * wave(t), 0 } })
  end),
  cower = loop(0.16, function(t)
    return arms(95, -10, 85, { move = { 0.012 * wave(t), -0.24, -0.12 }, Spine = { 12, 0, 0 }, Head = { 16, 25, 0 } })
  end),
  cheer = loop(0.5, function(t)
    local hop = 0.14 * math.abs(wave(t / 2))
    return arms(10, 128 + 14 * wave(t), 15, {
      move = { 0, 1.4 * hop - 0.07, 0 }, Head = { -10, 0, 0 }, LeftFoot = { 0, hop, 0 }, RightFoot = { 0, hop, 0 } })
  end),
  look_up = loop(1, function() return arms(5, 55, 20, { Chest = { -10, 0, 0 }, Neck = { -14, 0, 0 }, Head = { -28, 0, 0 } }) end),
  sprawl = loop(1, function(t)
    return arms(0, 110, 10, { LeftFoot = { -0.4, 0.1, 0 }, RightFoot = { 0.4, 0.1, 0, 20 * wave(3 * t) }, Head = { 0, 0, 12 } })
  end),
  float = loop(2.4, function(t)
    local bob = 0.05 * wave(t)
    return arms(8, 20 + 6 * wave(t - 0.2), 18, { move = { 0, bob, 0 }, Head = { 0, 0, 5 * wave(t - 0.3) },
      LeftFoot = { 0, bob + 0.08, -0.1, 45 }, RightFoot = { 0, bob + 0.04, -0.04, 40 } })
  end),
  stamp = loop(0.9, function(t)
    local raised = math.sin(math.pi * t ^ 2.2)
    return arms(40, 5, 45, { RightUpperArm = { -42 - 55 * raised, 0, 12 }, Chest = { 6 - 8 * raised, 0, 0 }, Head = { 12, 0, 0 } })
  end),
  shrug = loop(1.4, function(t)
    return arms(10, 30 + 8 * wave(t), 85, { LeftForearm = { -85, -45, 0 }, RightForearm = { -85, 45, 0 }, Head = { 0, 8 * wave(2 * t), 9 } })
  end),
  present = loop(2, function(t)
    return arms(0, 5, 12, { LeftUpperArm = { -15, 0, -88 - 4 * wave(t) }, Chest = { 0, -12, 0 }, Head = { 0, -12, -6 } })
  end),
}

function makers.heave()
  local low = arms(40, 5, 30, { move = { 0, -0.34, -0.1 }, Pelvis = { 25, 0, 0 }, Spine = { 15, 0, 0 }, Head = { -30, 0, 0 } })
  local high = arms(165, 18, 5, { move = { 0, 0.16, 0.05 }, Spine = { -12, 0, 0 }, Head = { -25, 0, 0 },
    LeftFoot = { 0, 0.16, 0, 40 }, RightFoot = { 0, 0.22, -0.1, 40 } })
  return poser.keyed(rig, { length = 0.5, { 0, low }, { 0.3, low }, { 0.6, high }, { 1, high } })
end

return poser.on_demand(rig, makers)
