-- A pointer that the left stick moves, for screens that are laid out for the mouse.
local s = require "ui/shapes"
local style = require "ui/style"
local w = require "ui/widgets"

local arrow = s.sprite { s.outlined(s.polygon({ -34, 38, 32, -8, 4, -12, 18, -36, 6, -42, -7, -18, -26, -38 }, style.yellow, { radius = 1 }), 6) }

return w.canvas "Pad Cursor" {
  order = style.order.popup,
  w.picture "Cursor" { size = { 48, 48 }, pivot = { 0.14, 0.9 }, sprite = arrow, CursorController { canvas = ref ".." } },
}
