-- Arrows at the edge of the screen towards an attack that is on its way from out of the view, in its colour.
local s, style, w = require "ui/shapes", require "ui/style", require "ui/widgets"

local ARROWS = 4
local arrow = s.sprite { s.outlined({ s.polygon({ 0, 34, 30, -22, 0, -8, -30, -22 }, style.white) }, 5) }

return w.group "Danger Arrows" {
  DangerArrows {},
  each(ARROWS, function(i)
    return w.picture("Arrow " .. i) { active = false, size = { 76, 76 }, sprite = arrow, UIPulse { amount = 0.16, period = 0.45 } }
  end),
}
