-- The button in a cut-scene's upper bar that skips it, with the key or pad button that does the same. Takes the
-- call that skips, and may say `term` and `active`; it starts hidden.
local style, w = require "ui/style", require "ui/widgets"

return function(skip, o)
  o = o or {}
  return w.plain_button "Skip" {
    active = o.active or false, anchor = "top_right", at = { -24, -16 }, size = { 190, 50 }, color = style.cream, click = skip,
    w.text "Label" { inset = { 12, 4, 92, 4 }, term = o.term or "character_edit/Skip", bold = true, wrap = false },
    w.prompt "Key" { anchor = "right", at = { -12, 1 }, size = { 76, 32 }, action = "Menu" },
  }
end
