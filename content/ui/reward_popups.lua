-- The question at a chest, and the notice of a failed video.
local icons, s, style, w = require "ui/icons", require "ui/shapes", require "ui/style", require "ui/widgets"

local function chest(wood, metal)
  return {
    s.outlined { s.box(0, 8, 76, 44, 18, wood), s.box(0, -18, 76, 36, 4, wood) },
    s.box(0, -26, 76, 18, 3, "#43281F30"), s.line({ -12, 22, 12, 22 }, 4, "#FFFFFF70"),
    s.mirrored { s.box(24, -4, 8, 61, 2, metal, { outline = 2.5 }) },
    s.line({ -38, -2, 38, -2 }, 3.5, style.ink),
    s.box(0, -5, 14, 18, 4, metal, { outline = 3 }), s.circle(0, -3, 2.6, style.ink), s.line({ 0, -3, 0, -9 }, 2.4, style.ink),
  }
end

local function sparkle(x, y, size) return s.star(x, y, size, size * 0.35, 4, style.white, { outline = 1.5 }) end

local plain_chest = s.sprite { s.circle(0, 0, 48, style.sand), s.moved(chest(style.brown, style.grey), 0, 2, 0.8) }
local rich_chest = s.sprite {
  s.star(0, 0, 50, 38, 12, style.orange), s.moved(chest(style.purple, "#FFE27A"), 0, 2, 0.8),
  sparkle(-35, 30, 10), sparkle(37, 24, 7), sparkle(34, -33, 8),
}

local blank_screen = s.sprite {
  s.outlined { s.line({ -16, 43, 0, 26, 18, 41 }, 3, style.grey), s.box(0, -6, 84, 64, 12, style.teal) },
  s.box(0, -6, 66, 46, 8, style.cream, { outline = 3 }),
  s.mirrored { s.line({ 9, 7, 19, -3 }, 3.5, style.ink), s.line({ 19, 7, 9, -3 }, 3.5, style.ink) },
  s.arc(0, -25, 11, 35, 145, 3.5, style.ink),
}

-- They come and go at once, so that a closing one can take no second press.
local function popup(name, card)
  return w.group(name) {
    active = false, UIAnimation { duration = 0 }, CanvasGroup {}, SelectableButtonParent {}, w.dim "Dim" {}, card,
  }
end

-- Two stand side by side above the way out; `sideways` is the step to the other.
local function offer(name, sprite, action, sideways)
  return w.button(name) {
    at = { -165 * sideways, 8 }, size = { 290, 262 }, choose = call("/", "AdManager." .. action),
    left = sideways, right = sideways, down = sideways > 0 and 2 or 1, up = 0,
    w.picture "Chest" { anchor = "top", at = { 0, -10 }, size = { 164, 164 }, sprite = sprite },
    w.text "Name" { anchor = "bottom", at = { 0, 44 }, size = { 266, 42 }, term = "rewards/" .. name, fontSize = 29, bold = true },
    w.text "How" { anchor = "bottom", at = { 0, 14 }, size = { 266, 28 }, term = "rewards/" .. name .. "How", fontSize = 18, wrap = false },
  }
end

return w.canvas "Reward Pop-ups" {
  order = style.order.panel,
  AdManager { popup_Check = ref "Treasure Question", popup_Failed = ref "Video Failed" },
  popup("Treasure Question", w.panel "Card" {
    size = { 720, 500 }, title = "rewards/Treasure",
    w.text "Offer" { anchor = "top", at = { 0, -50 }, size = { 660, 44 }, term = "rewards/Offer" },
    offer("Better", rich_chest, "ShowReward_Treasure", 1),
    offer("Plain", plain_chest, "Get_Treasure", -1),
    w.button "Leave" {
      anchor = "bottom", at = { 0, 30 }, size = { 320, 62 }, term = "rewards/Leave", icon = icons.close, up = 1, down = 0,
      choose = call("/", "AdManager.CancelPopupCheck"),
    },
  }),
  popup("Video Failed", w.panel "Card" {
    size = { 600, 320 }, title = "rewards/Failed", titleColor = style.red,
    w.picture "Screen" { anchor = "left", at = { 36, 30 }, size = { 140, 140 }, sprite = blank_screen },
    w.text "Why" { inset = { 196, 56, 32, 116 }, term = "rewards/FailedWhy", align = "left" },
    w.button "Dismiss" {
      anchor = "bottom", at = { 0, 30 }, size = { 240, 62 }, term = "title/OK", icon = icons.check,
      choose = call("/", "AdManager.Back"),
    },
  }),
}
