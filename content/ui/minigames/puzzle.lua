-- The cube puzzle's screen. Gives its two canvases, and the fields by which its two managers know them.
local faces, icons, panels = require "ui/pictures/faces", require "ui/icons", require "ui/minigames/panels"
local s, style, w = require "ui/shapes", require "ui/style", require "ui/widgets"

local HALVES = { { icons.left, style.red }, { icons.up, style.green }, { icons.right, style.blue } }
local WIDE = { 400, 146 }

local arrows = s.sprite { size = WIDE, each(HALVES, function(half, index)
  local x = 110 * (index - 2)
  return { s.box(x, 0, 92, 92, 20, half[2], { outline = 5 }), s.moved(half[1], x, 0, 0.7) }
end) }

local description, flow_fields = panels.description("Puzzle", {
  s.sprite { size = WIDE, s.moved(faces.deer, -80, 0, 1.3), s.moved(faces.dog, 80, 0, 1.3, 180) },
  arrows,
  s.sprite { size = WIDE, each(3, function(index) return s.moved(faces.cow, 125 * (index - 2), 0, 1.15) end) },
})

local function record(name, face, y)
  return w.group(name) {
    at = { 0, y }, size = { 220, 52 },
    w.picture "Face" { anchor = "left", size = { 48, 48 }, sprite = face },
    w.text "Time" { inset = { 56, 0, 0, 0 }, bold = true, fontSize = 28, wrap = false },
  }
end

local function shuffle_button(name, term, placement)
  return w.plain_button(name)(with({
    term = panels.term(term), click = call("/Cube", "CubeManager.Shuffle"),
    w.prompt "Key" { anchor = "top_left", at = { -14, 16 }, size = { 48, 34 }, action = "Mount" },
  }, placement))
end

local function mode(name, face, index)
  return { name, panels.term(name), face, call("/Flow", "AnimalPuzzleManager.ChooseMode", index) }
end

return {
  canvases = {
    w.canvas "HUD" {
      order = style.order.hud,
      w.title "Timer" { anchor = "top", at = { 0, -16 }, size = { 360, 70 }, fontSize = 54, wrap = false },
      w.panel "Records" {
        anchor = "top_left", at = { 24, -44 }, size = { 260, 160 }, title = panels.term "Records", titleSize = { 190, 48 },
        record("Easy", faces.deer, 16), record("Impossible", faces.dog, -40),
      },
      shuffle_button("Start", "Shuffle", { anchor = "bottom", at = { 0, 30 }, size = { 340, 72 } }),
      shuffle_button("Restart", "Reshuffle", { anchor = "bottom_left", at = { 34, 30 }, size = { 230, 56 } }),
      w.title "Shuffling" { anchor = "bottom", at = { 0, 30 }, size = { 500, 70 }, term = panels.term "Shuffling", UIPulse {} },
      w.group "Turns" { anchor = "bottom_right", at = { -24, 26 }, size = { 300, 170 }, each(HALVES, function(half, index)
        return w.plain_button("Turn " .. index) {
          at = { 102 * (index - 2), index == 2 and 34 or -34 }, size = { 94, 94 }, icon = half[1], color = half[2],
          click = call("/Cube", "CubeManager.Rotate", index - 1),
        }
      end) },
      w.group "Solved" {
        anchor = "bottom", pivot = "center", at = { 0, 100 }, size = { 600, 160 },
        TweenAnimation { kind = "PunchScale", to = 0.4, duration = 0.8, autoPlay = false },
        w.title "Label" { at = { 0, 26 }, size = { 600, 100 }, term = panels.term "Solved", fontSize = 80 },
        w.title "New Record" { at = { 0, -50 }, size = { 400, 50 }, term = panels.term "NewRecord", fontSize = 36, color = style.pink },
      },
      panels.pause_button,
    },
    w.canvas "Panels" {
      order = style.order.menu,
      description,
      panels.menu("Modes", panels.term "ChooseMode", { mode("Deer", faces.deer, 0), mode("Dog", faces.dog, 1) }),
      panels.pause { "Choose Mode", panels.term "ChooseMode", icons.star, call("/Flow", "AnimalPuzzleManager.PressedChooseModeButton") },
    },
  },
  flow_fields = with(flow_fields, { ModeChoiceObject = ref "/Panels/Modes" }),
  cube_fields = {
    timer = ref "/HUD/Timer", recordEasy = ref "/HUD//Easy/Time", recordImpossible = ref "/HUD//Impossible/Time",
    TextStart = ref "/HUD/Start", TextRestart = ref "/HUD/Restart", TextShuffling = ref "/HUD/Shuffling",
    RotateButtons = ref "/HUD/Turns", completedAnim = ref "/HUD/Solved", NewRecordText = ref "/HUD/Solved/New Record",
    ModeChoice = ref "/Panels/Modes",
  },
}
