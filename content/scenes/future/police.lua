-- The future's police cut-scenes, by disaster level. Its police are beamed in, with the usual standard of care.
local S, N, stage = require "lib/shapes", require "lib/city/neon", require "scenes/city/police/stage"
local sheep, robot = require "models/enemies/sheep_rig", require "enemies/panda_robot"
local hippo, koala = require "enemies/hippo_rider", require("enemies/future_giants").mini

local SHAFT = { S.cylinder { 0.45, 12, base = { 0, 0, 0 }, open = true, color = "#000000", fade = "#1C6880" } }
local LINE, DURATION, MISHAP, SALUTE = -3, 7.4, 3.4, 5

local function name(index) return "Officer " .. index end
local function arrives(index) return 0.3 + 0.45 * index end

-- `size` is the figure's height. The last officer comes late, as `mishap` has it: more fields for its move, given its place.
local function squad(level, o)
  local size, count = o.size, 4
  local function post(index) return { ({ -0.9, 0.9, -1.8, 0 })[index] * size, 0, LINE - (index == 3 and 0.4 * size or 0) } end
  local function time(index) return index == count and MISHAP or arrives(index) end
  local function shaft(index) return "Shaft " .. index end
  local function grows(index)
    local move = { ref(name(index)), scale = { { time(index), { 0, 3 * o.scale, 0 } }, { time(index) + 0.4, o.scale, "OutBack" } } }
    return index == count and with(move, o.mishap(post(index))) or move
  end
  return stage.scene(level, {
    duration = DURATION,
    cameras = {
      { 0, from = { -size, 0.5, LINE + 3.6 * size }, to = { 0, 0.6 * size, LINE + 3.2 * size }, look = { 0, 22, -10 }, lookTo = { 0, 0.7 * size, LINE }, arrive = 1, lens = 50 },
      { MISHAP - 0.4, from = { 0.5 * size, 0.7 * size, LINE + 2.8 * size }, to = { 0, 0.7 * size, LINE + 2.5 * size }, look = { 0, 0.6 * size, LINE }, lens = 48 },
      { SALUTE + 0.4, from = { 0, 0.25 * size, LINE + 1.8 * size }, to = { 0, 0.4 * size, LINE + 3 * size }, ease = "OutCubic", look = { 0, 0.45 * size, LINE }, lens = 52 },
    },
    captions = { { 0.4, MISHAP - 0.3, "future/" .. level .. 1 }, { MISHAP + 0.2, DURATION - 1.9, "future/" .. level .. 2 } },
    moves = each(count, grows),
    animations = each(count, function(index) return { ref(name(index)), { { 0, o.rig.clips.idle }, { SALUTE + 0.1 * index, o.salute, fade = 0.2 } } } end),
    activations = each(count, function(index) return { ref(shaft(index)), { { time(index) - 0.2, time(index) + 0.5 } } } end),
    sounds = with(each(count, function(index) return { time(index) - 0.2, "sound/effects/appear", pitch = 0.8 + 0.1 * index } end),
      { { MISHAP + 0.7, "sound/enemies/" .. o.voice } }),
  }, each(count, function(index)
    return {
      stage.actor(o.figure, name(index), post(index)),
      object(shaft(index)) { at = post(index), scale = size, MeshRenderer { mesh = SHAFT, materials = { "materials/additive" }, castShadows = false } },
    }
  end), "future/")
end

local function held(field, value) return { [field] = { { 0, value }, { DURATION, value } } } end

return {
  D = squad("D", { figure = "sheep", rig = sheep, size = 1.5, scale = 1, salute = sheep.clips.fall, voice = "sheep_hurt_1",
    mishap = function(at) return with(held("rotation", { 0, 0, 180 }), held("position", { at[1], 1.3, at[3] })) end }),
  C = squad("C", { figure = "panda_robot", rig = robot.rig, size = 3.2, scale = 1, salute = robot.attacks[1].clip, voice = "robot_halt",
    mishap = function(at) return held("position", { at[1], -1.7, at[3] }) end }),
  B = squad("B", { figure = "hippo_rider", rig = hippo.rig, size = 2.8, scale = 1, salute = hippo.attacks[1].clip, voice = "hippo_hurt",
    mishap = function() return held("rotation", { 0, 180, 0 }) end }),
  A = squad("A", { figure = "holo_koala_mini", rig = koala.rig, size = 3.4, scale = koala.scale, salute = require("animation/enemies/koala").glare, voice = "holo_hurt",
    mishap = function() return { scale = { { MISHAP, 0 }, { MISHAP + 0.4, 0.6, "OutBack" } } } end }),
}
