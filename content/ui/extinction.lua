-- The banners for the end of a fight. Each crosses the screen once for its animator's trigger "Start".
local style, w = require "ui/style", require "ui/widgets"

local HIDDEN = { length = 1, loop = true, tracks = { { "Band", active = { { 0, 0 }, step = true } } } }
local SHOW = {
  length = 4.2,
  tracks = {
    { "Band", active = { { 0, 1 }, step = true },
      scale = { { 0, 1, 0, 1 }, { 0.18, 1, 1.15, 1 }, { 0.3, 1, 1, 1 }, { 3.9, 1, 1, 1 }, { 4.1, 1, 0, 1 } } },
    { "Words", offset = { { 0, 1400, 0, 0 }, { 0.35, -30, 0, 0 }, { 0.5, 10, 0, 0 }, { 3.6, -20, 0, 0 }, { 3.95, -1400, 0, 0 } } },
  },
}
local GRAPH = {
  parameters = { Start = "Trigger" },
  layers = { {
    states = { { "Hidden", HIDDEN }, { "Shown", SHOW, transitions = { { "Hidden", exitTime = 1, duration = 0 } } } },
    any = { { "Shown", "Start", toSelf = true, duration = 0 } },
  } },
}

local function banner(name, term, color, words)
  return w.group(name) {
    Animator { GRAPH, updateMode = "UnscaledTime" },
    w.box "Band" {
      active = false, at = { 0, 130 }, size = { 2400, 150 }, rotation = 3, radius = 0, color = color, outline = 6,
      w.group "Words" {
        size = { 900, 150 },
        w.title "Headline" { at = { 0, words and 20 or 0 }, size = { 900, 96 }, term = term, fontSize = 76, wrap = false },
        words or false,
      },
    },
  }
end

local faces = require "ui/pictures/faces"

return w.canvas "Banners" {
  order = style.order.hud + 1,
  banner("Extinction", "enemies/Extinct", style.red, {
    w.title "Time Label" { at = { -108, -46 }, size = { 200, 40 }, term = "enemies/Time", fontSize = 28, align = "right" },
    w.title "Time" { at = { 108, -46 }, size = { 200, 40 }, text = "0:00:0", fontSize = 32, color = style.yellow, align = "left" },
    each({ -1, 1 }, function(side)
      return w.picture "Sheep" { at = { 340 * side, 0 }, size = { 120, 120 }, rotation = 160 * side, sprite = faces.sheep }
    end),
  }),
  banner("Dolphin", "enemies/Dolphins", style.blue),
  banner("Tornado", "enemies/Tornado", style.teal),
}
