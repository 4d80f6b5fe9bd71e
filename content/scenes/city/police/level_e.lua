-- The first morning: the town, the deer, and the officer on duty.
local stage, poser = require "scenes/city/police/stage", require "lib/rigs/poser"
local start = require("lib/city/plan").start.at
local rig = require "models/enemies/sheep_rig"

local function by_deer(x, y, z) return stage.from_town(start[1] + x, start[2] + y, start[3] + z) end

local asleep = poser.bake(rig, { length = 2.2, loop = true }, function(t)
  local breath = poser.wave(t)
  return {
    move = { 0, -0.62 + 0.04 * breath, 0 }, Neck = { 28, 0, 0 }, Head = { 8 + 7 * breath, 0, 22 },
    LeftHand = { -0.3, 0, 0.7, -70 }, RightHand = { 0.3, 0, 0.7, -70 }, LeftFoot = { -0.5, 0, -0.5, 70 }, RightFoot = { 0.5, 0, -0.5, 70 },
  }
end)

return stage.scene("E", {
  duration = 9.5, fade = { { 0, 1 }, { 0.9, 0 } },
  cameras = {
    { 0, from = by_deer(-16, 34, -26), to = by_deer(-5, 20, -12), look = by_deer(0, 20, 42), lookTo = by_deer(0, 10, 42), lens = 50 },
    { 3, from = by_deer(2.4, 0.5, 4), to = by_deer(1.1, 1.2, 2.9), look = by_deer(0, 1.05, 0), lookTo = by_deer(0, 1.65, 0.4) },
    { 5.2, from = { 1.6, 0.9, -5.4 }, to = { 2.6, 1.7, 1 }, look = { 0, 0.6, -8.5 }, lookTo = { 0, 1.9, -8.5 }, lens = 48 },
  },
  captions = { { 0.6, 2.9, "police/E1" }, { 3.2, 5.1, "police/E2" }, { 5.3, 7.6, "police/E3" } },
  animations = { { ref "Officer", { { 0, asleep } } } },
  sounds = { { 0.2, "sound/cutscenes/morning" }, { 5.2, "sound/cutscenes/snore" }, { 7.4, "sound/cutscenes/snore" } },
}, { stage.actor("sheep", "Officer", { 0, stage.KERB, -8.5 }, 10) })
