-- The trailer that an idle title puts on: a chase through the town, and the same street a thousand years later.
local cutscene, style, w = require "lib/cutscene", require "ui/style", require "ui/widgets"
local deer, sheep = require "models/creature/deer_rig", require "models/enemies/sheep_rig"
local panda, robot, hippo = require "enemies/panda", require "enemies/panda_robot", require "enemies/hippo_rider"

local CHASE, SMASH, FUTURE, RUN, FINALE, DURATION = 6, 15, 20, 26, 34, 41
local STREET, SPEED = 60, 9

-- Up the street from the south, `behind` the deer, once in each era.
local function runner(name, figure, clip, aside, behind, starts)
  local route = {}
  for _, start in ipairs(starts) do
    table.insert(route, { start - 0.001, route[#route] and route[#route][2] or { 0, -50, 0 } })
    table.insert(route, { start, { STREET + aside, 0, -100 - behind } })
    table.insert(route, { start + 9, { STREET + aside, 0, -100 - behind + 9 * SPEED }, "Linear" })
  end
  return {
    actor = prefab(figure) { name = name }, move = { ref(name), position = route },
    acting = { ref(name), { { 0, clip, speed = 1.2 + 0.03 * aside } } },
    shown = { ref(name), each(starts, function(start) return { start, start + (start == RUN and FINALE - RUN or SMASH - CHASE) } end) },
  }
end

local FIGURES = "prefabs/enemies/figures/"
local cast = with({
  runner("Deer", "prefabs/creature/deer_figure", deer.clips.run, 0, 0, { CHASE, RUN }),
  runner("Panda", FIGURES .. "panda", panda.rig.clips.run, 1.5, 12, { CHASE }), runner("Other Panda", FIGURES .. "panda", panda.rig.clips.run, -2, 15, { CHASE }),
  runner("Robot", FIGURES .. "panda_robot", robot.rig.clips.run, -2.4, 7, { RUN }), runner("Other Robot", FIGURES .. "panda_robot", robot.rig.clips.run, 0.4, 12, { RUN }),
  runner("Hippo", FIGURES .. "hippo_rider", hippo.rig.clips.run, 2.6, 6, { RUN }),
}, each(6, function(i) return runner("Sheep " .. i, FIGURES .. "sheep", sheep.clips.run, 1.3 * i - 4.5, 4.5 + i % 3 * 1.4, { CHASE }) end))

local function all(part) return each(cast, function(member) return member[part] end) end

local function tracking(at, seconds, from, to)
  local start = at < FUTURE and CHASE or RUN
  local function beside(time, offset) return { STREET + offset[1], offset[2], -100 + SPEED * (time - start) + offset[3] } end
  return { at, from = beside(at, from), to = beside(at + seconds, to), look = beside(at, { 0, 1.4, -2 }), lookTo = beside(at + seconds, { 0, 1.4, -2 }), ease = "Linear", lens = 50 }
end

local DOOMED = { { "office_teal", 79, -19 }, { "clock_tower", 101, -30 }, { "round_tower", 79, -43 } }

return {
  object "Camera" { tag = "MainCamera", Camera { farClip = 1000 }, CameraBrain {}, AudioListener {} },
  prefab "prefabs/combat/wreckage" {},
  object "Trailer" {
    VideoPlayer { film = ref ".", finished = call(".", "SceneChanger.Load_ForEvent", "Title") }, SceneChanger {},
    PVScript { videoPlayer = ref "." }, EventScript { onStart = call(".", "VideoPlayer.Play") },
    object "Present" { each({ "terrain", "roads", "buildings", "squares", "furniture", "shore", "outskirts" }, function(piece) return require("scenes/city/" .. piece) end) },
    object "Future" { active = false, require "scenes/future/town", prefab "prefabs/city/props/tesseract" { at = { 30, 0, 20 } } },
    each(DOOMED, function(it) return prefab("prefabs/city/buildings/" .. it[1]) { name = it[1], at = { it[2], 0, it[3] }, DestroyOnStart { enabled = false } } end),
    all "actor",
    w.canvas "Overlay" {
      order = style.order.menu,
      w.text "Play" { anchor = "top_right", at = { -100, -22 }, size = { 300, 40 }, term = "trailer/Play", bold = true, align = "right", color = style.white },
      w.prompt "Key" { anchor = "top_right", at = { -28, -26 }, size = { 60, 30 }, action = "Menu" },
      w.title "Name" { active = false, size = { 1100, 200 }, text = "BRAMBOK", fontSize = 150 },
    },
    cutscene {
      duration = DURATION, fade = { { 0, 1 }, { 1, 0 }, { FUTURE - 0.5, 0 }, { FUTURE, 1 }, { FUTURE + 0.7, 0 }, { DURATION - 1, 0 }, { DURATION, 1 } },
      cameras = {
        { 0, from = { -30, 8, -215 }, to = { 50, 42, -140 }, look = { 0, 14, -130 }, lookTo = { 30, 15, 30 }, lens = 52 },
        tracking(CHASE, 4.5, { 0.4, 1.6, 3 }, { 2, 1, 5.5 }), tracking(CHASE + 4.5, 4.5, { -4.2, 0.6, 3 }, { -3, 4, 7 }),
        { SMASH, from = { 128, 10, -72 }, to = { 124, 16, -64 }, look = { 86, 20, -30 }, lookTo = { 86, 9, -30 }, lens = 58 },
        { FUTURE, from = { 0, 70, -200 }, to = { 0, 22, -30 }, look = { 10, 40, 30 }, lookTo = { 30, 12, 20 }, lens = 58 },
        tracking(RUN, 4, { 0, 0.5, 3.5 }, { -2, 0.8, 5.5 }), tracking(RUN + 4, 4, { 4.2, 1.5, 2 }, { 3, 3, 7 }),
        { FINALE, from = { 30, 3, -4 }, to = { 30, 60, -60 }, look = { 30, 8, 20 }, lookTo = { 30, 62, 42 }, lens = 60 },
      },
      captions = {
        { 1, CHASE - 0.3, "trailer/Town" }, { CHASE + 0.5, SMASH - 4, "trailer/Deer" }, { SMASH + 0.3, FUTURE - 0.6, "trailer/Damage" },
        { FUTURE + 1, RUN - 0.3, "trailer/Future" }, { RUN + 1, FINALE - 2, "trailer/Lesson" },
      },
      moves = all "move", animations = all "acting",
      activations = with(all "shown", {
        { ref "Present", { { 0, FUTURE } } }, { ref "Future", { { FUTURE } } }, { ref "Overlay/Name", { { FINALE + 2.5 } } },
      }),
      signals = each(DOOMED, function(it, i) return { SMASH + 0.7 * i - 0.2, call(it[1], "DestroyOnStart.enabled", true) } end),
    },
    AudioSource { "sound/music/level_b", loop = true, playOnAwake = true, group = "BGM" },
  },
}
