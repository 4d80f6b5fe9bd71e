-- It waddles up to the deer and throws itself at it, beak first.
local sea, poser = require "models/enemies/sea_life", require "lib/rigs/poser"

local dive = poser.bake(sea.penguin_rig, { length = 1.4, samples = 28 }, function(t)
  local flat = math.min(math.max(math.min(t - 0.3, 1 - t) * 7, 0), 1)
  return { move = { 0, -0.3 * flat, 0 }, Pelvis = { 85 * flat, 0, 0 }, Head = { -60 * flat, 0, 0 } }
end)

return {
  name = "Penguin", type = "DLC_Penguin", rig = sea.penguin_rig, model = sea.penguin,
  height = 1.5, radius = 0.4, mass = 25, speed = 4.5, range = 4, tumble = "stiff", idle = sea.waddle(1.6, 3), move = sea.waddle(0.4, 13),
  hitBoxes = { { from = { 0, 0.4, 0 }, to = { 0, 1, 0 }, radius = 0.4 } },
  attacks = { { name = "Dive", clip = dive, window = { 0.6, 1.2 }, lunge = 4.5, sound = "sound/enemies/swish", hit = { at = { 0, 0.6, 0.6 }, radius = 0.7 } } },
  ragdoll = { girth = 0.3 },
}
