-- The rider's graph. The animal's stirrups place the feet.
local poser, rig = require "lib/rigs/poser", require "models/creature/human_rig"

-- `lean` is degrees forward, `rise` is leg lengths out of the saddle, and `wave` lifts the right arm.
local function seated(lean, rise, wave)
  return {
    move = { 0, rise, 0 }, Spine = { lean, 0, 0 }, Neck = { -lean, 0, 0 },
    LeftUpperArm = { -40, 20, 0 }, LeftForearm = { -55, 15, 0 },
    RightUpperArm = { -40 - wave, -20, 0 }, RightForearm = { -55 + wave / 4, -15, 0 },
    LeftFoot = { -0.35, 0.3 + rise, 0.2 }, RightFoot = { 0.35, 0.3 + rise, 0.2 },
  }
end

local function bobbing(length, low, high)
  return poser.keyed(rig, { length = length, loop = true, { 0, low }, { 0.5, high }, { 1, low } })
end

local rest = seated(2, 0, 0)
local idle, gallop = bobbing(2, rest, seated(5, 0, 0)), bobbing(0.5, seated(12, 0, 105), seated(24, 0.16, 135))
local vault = poser.keyed(rig, { length = 0.5, { 0, seated(10, 0.8, 0) }, { 0.5, seated(30, 1.2, 120) }, { 1, rest } })
vault.tracks = with(vault.tracks, { { "parameters", IKLeftFoot = { { 0.3, 0 }, { 0.5, 1 } }, IKRightFoot = { { 0.3, 0 }, { 0.5, 1 } } } })

local off = { "Dismount", "not Mount", duration = 0 }

return {
  parameters = { Mount = "Bool", Stand = "Bool", Vertical = "Float", IKLeftFoot = "Float", IKRightFoot = "Float" },
  layers = {
    { name = "Base", states = { { "Empty" } } },
    { name = "Mounted", weight = 0, ikPass = true, states = {
      { "Free" },
      { "Mount", vault, tag = "Mounting", behaviours = { MountBehavior { { { 0, 0 }, { 0.8, 1 }, smooth = true } } },
        transitions = { off, { "Idle", exitTime = 0.95, duration = 0.05 } } },
      { "Idle", idle, transitions = { off, { "Locomotion", "not Stand", duration = 0.2 } } },
      { "Locomotion", x = "Vertical", blend = { { idle, 0 }, { gallop, 2 } }, transitions = { off, { "Idle", "Stand", duration = 0.2 } } },
      { "Dismount", vault, tag = "Unmounting", behaviours = { DismountBehavior {} }, transitions = { { "Free", exitTime = 0.2, duration = 0 } } },
    } },
  },
}
