-- The sheep turn out, are given a description that fits them all, and charge.
local stage, poser = require "scenes/city/police/stage", require "lib/rigs/poser"
local rig = require "models/enemies/sheep_rig"

local SQUAD, LINE, CHARGE = 5, -6.5, 5.7
local MIDDLE = (SQUAD + 1) // 2

local function staring(degrees)
  local pose = { Neck = { 0, degrees / 2, 0 }, Head = { 0, degrees / 2, degrees / -8 } }
  return poser.keyed(rig, { length = 1, samples = 1, { 0, pose }, { 1, pose } })
end
local STARES = { [-1] = staring(62), [0] = rig.clips.idle, [1] = staring(-62) }

local function name(index) return "Sheep " .. index end
local function side(index) return index < MIDDLE and -1 or index > MIDDLE and 1 or 0 end
local function leaves(index) return 0.1 + 0.22 * index end

local function route(index)
  local x, out, off = 1.35 * (index - MIDDLE), leaves(index), CHARGE + 0.08 * (index % 3)
  return { ref(name(index)), position = {
    { out, { 0.2 * x, stage.KERB, stage.DOOR - 0.5 } }, { out + 1.1, { x, stage.KERB, LINE }, "OutSine" },
    { off, { x, stage.KERB, LINE } }, { off + 0.55, { x, 0, -4.4 }, "InSine" }, { off + 2.3, { 1.3 * x, 0, 5 }, "Linear" },
  } }
end

local function acting(index)
  return { ref(name(index)), {
    { 0, rig.clips.run }, { leaves(index) + 0.95, rig.clips.idle },
    { 3.1 + 0.12 * math.abs(index - MIDDLE), STARES[side(index)], fade = 0.3 }, { CHARGE, rig.clips.run, speed = 0.9 + 0.04 * index },
  } }
end

return stage.scene("D", {
  duration = 7.7,
  cameras = {
    { 0, from = { 4, 1.2, 2.5 }, to = { 2.5, 1, 0.5 }, look = { 0, 4.2, -11 }, lookTo = { 0, 1.6, -9 }, lens = 46 },
    { 2.9, from = { 0, 1.2, -0.8 }, to = { 0, 1.1, -1.9 }, look = { 0, 0.85, LINE }, lens = 42 },
    { CHARGE, from = { 0.6, 0.4, -1 }, to = { 0.8, 0.5, 8 }, ease = "InSine", look = { 0, 0.6, LINE }, lookTo = { 0, 0.3, -2 }, lens = 52 },
  },
  captions = { { 0.9, 3.7, "police/D1" }, { 3.9, 5.8, "police/D2" } },
  moves = each(SQUAD, route), animations = each(SQUAD, acting),
  sounds = { { 0, "sound/cutscenes/alarm_bell" }, { 3.6, "sound/enemies/sheep_hurt_1" }, { CHARGE - 0.2, "sound/effects/sheep_summon" } },
}, each(SQUAD, function(index) return stage.actor("sheep", name(index)) end))
