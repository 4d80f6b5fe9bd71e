-- Photo mode: a camera held out in front of the creature, and its viewfinder.
local icons, style, w = require "ui/icons", require "ui/style", require "ui/widgets"

local function corner(anchor, x, y)
  local function arm(name, size)
    return w.box(name) { anchor = anchor, at = { 40 * x, 40 * y }, size = size, color = style.cream, radius = 4 }
  end
  return { arm("Across", { 90, 8 }), arm("Upright", { 8, 90 }) }
end

return object "Selfie" {
  active = false,
  object "Lens" {
    at = { 1.5, 0.75, 2.3 }, rotation = { 8, 216, 6 },
    Camera { fieldOfView = 56, nearClip = 0.1, farClip = 1000, depth = 5 },
  },
  w.canvas "Viewfinder" {
    order = style.order.hud,
    corner("top_left", 1, -1), corner("top_right", -1, -1), corner("bottom_left", 1, 1), corner("bottom_right", -1, 1),
    w.picture "Icon" { anchor = "bottom_right", at = { -150, 64 }, size = { 56, 56 }, sprite = icons.camera },
    w.prompt "Key" { anchor = "bottom_right", at = { -70, 74 }, action = "Photo" },
  },
}
