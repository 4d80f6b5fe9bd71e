-- What the townspeople do besides walking.

local poser, rig = require "lib/rigs/poser", require "lib/people/rig"
local wave = poser.wave

local function waving(lean)
  return {
    Pelvis = { 0, 0, 4 }, Chest = { -4, 0, 5 + lean / 8 }, Head = { -6, 0, -8 }, LeftUpperArm = { 0, 0, -12 },
    RightUpperArm = { -10, 0, 135 + lean / 2 }, RightForearm = { 0, 0, 20 + lean },
  }
end

-- One point at the sky and one at the floor, hips the other way.
local function disco(t)
  local sway, beat = wave(t), math.abs(wave(t + 0.25))
  return {
    move = { -0.13 * sway, -0.05 - 0.14 * beat, 0 }, Pelvis = { 4, 14 * sway, -10 * sway }, Chest = { 6 * beat, -16 * sway, 14 * sway },
    Head = { 14 * beat - 12 * sway, 24 * sway, 0 },
    RightUpperArm = { -28, 0, 55 + 90 * sway }, RightForearm = { -12 - 50 * beat, 0, 0 },
    LeftUpperArm = { 12, 0, -48 }, LeftForearm = { -20, 0, 95 },
    LeftFoot = { -0.14, 0.1 * math.max(0, -sway), 0 }, RightFoot = { 0.14, 0.1 * math.max(0, sway), 0 },
  }
end

local function flailing(side, out)
  local high, low = { -20 * out, 0, 140 * out }, { 20 * out, 0, 115 * out }
  return {
    { side .. "UpperArm", rotation = { with({ 0 }, high), with({ 0.18 }, low), with({ 0.36 }, high) } },
    { side .. "Forearm", rotation = { { 0, 0, 0, 25 * out } } },
  }
end

local function stretched(bone, metres)
  return { length = 1, loop = true, tracks = { { bone, offset = { { 0, 0, metres, 0 } } } } }
end

return {
  greet = poser.keyed(rig, {
    length = 1.7,
    { 0, {} }, { 0.15, waving(0) }, { 0.28, waving(35) }, { 0.41, waving(-30) }, { 0.54, waving(35) }, { 0.67, waving(-30) },
    { 0.8, waving(20) }, { 1, {} },
  }),
  dance = poser.bake(rig, { length = 1, loop = true }, disco),
  -- Arms in the air, over whatever the legs are doing.
  panic = { length = 0.36, loop = true, tracks = with(flailing("Left", -1), flailing("Right", 1)) },
  longNeck = stretched("Head", 5),
  longChest = stretched("Chest", 5),
}
