-- A button in a cut-scene's upper bar, hidden at first. Takes the call that skips.
local style, w = require "ui/style", require "ui/widgets"

return function(skip)
  return w.plain_button "Skip" {
    active = false, anchor = "top_right", at = { -24, -16 }, size = { 130, 48 }, term = "character_edit/Skip", color = style.cream, click = skip,
    w.prompt "Key" { anchor = "left", pivot = "right", at = { -10, 0 }, size = { 64, 30 }, action = "Menu" },
  }
end
