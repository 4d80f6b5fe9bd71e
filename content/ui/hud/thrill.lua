-- The disaster level, the clock and the count of enemies. The level's badge is the thrill bar too: it fills up from the bottom.
local s, style, w = require "ui/shapes", require "ui/style", require "ui/widgets"

local STROKE, BADGE = 10, 108

local function line(points) return s.line(points, STROKE, style.ink) end
local function arc(x, y, radius, from, to) return s.arc(x, y, radius, from, to, STROKE, style.ink) end

local LETTERS = {
  { line { 14, 22, -13, 22, -13, -22, 14, -22 }, line { -13, 0, 9, 0 } },                                   -- E
  { line { -3, 22, -15, 22, -15, -22, -3, -22 }, arc(-3, 0, 22, -90, 90) },
  { arc(3, 0, 22, 50, 310) },
  { line { 2, 22, -13, 22, -13, -22, 4, -22 }, line { -13, 1, 3, 1 }, arc(2, 11.5, 10.5, -90, 90), arc(4, -10.5, 11.5, -90, 90) },
  { line { -18, -20, 0, 24, 18, -20 }, line { -11, -7, 11, -7 } },
  { arc(0, 11.5, 11.5, 20, 270), arc(0, -11.5, 11.5, 90, -160) },                                           -- S
}

-- By level. They are white, for each layer of the bar to tint.
local badges = each(LETTERS, function(letter)
  return s.sprite { size = { 100, 100 }, s.circle(0, 0, 45, style.white, { outline = 5 }), letter }
end)

local function layer(name, color, fill)
  return w.picture(name) { anchor = "left", size = { BADGE, BADGE }, pivot = "center", sprite = badges[1], color = color,
    fill = "Vertical", fillAmount = fill }
end

local panel = w.group "ThirilLevel" {
  active = false, anchor = "top", at = { 26, -26 }, size = { 220, 72 }, UIAnimation { move = { 0, 130, 0 } }, KeepLabelsOff {},
  w.box "Plate" { color = style.smoke, radius = 24 },
  -- Beneath the words, which stay readable while the badge swells as the thrill rises.
  layer("Thrill Back", style.cream, 1), layer("Thrill Crest", style.yellow, 0), layer("Thrill Front", "#FF6A48", 0),
  w.text "Caption" { inset = { 60, 6, 12, 40 }, term = "hud/Thrill", fontSize = 19, bold = true, color = style.white },
  w.picture "Dial" {
    anchor = "bottom_left", at = { 76, 8 }, size = { 28, 28 },
    sprite = s.sprite { s.circle(0, 0, 44, style.cream), s.line({ 0, 28, 0, 0, 20, -12 }, 11, style.ink) },
  },
  w.text "Clock" { inset = { 112, 30, 8, 4 }, fontSize = 27, bold = true, color = style.cream, align = "left", wrap = false },
  w.title "Enemy Count" {
    anchor = "bottom", pivot = "top", at = { 30, -4 }, size = { 160, 30 }, fontSize = 21, align = "left", wrap = false,
    EnemyCounter {}, KeepLabelsOff {},
  },
}

return { panel = panel, badges = badges }
