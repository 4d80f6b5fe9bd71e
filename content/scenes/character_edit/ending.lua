-- What shows over the cut-scene: the way to skip it, the question, and what comes of saying no.

local icons, style, w = require "ui/icons", require "ui/style", require "ui/widgets"

local function term(name) return "character_edit/" .. name end
local function act(name) return call("/Editor", "UIControllerDEMO." .. name) end

local function answer(name, x, icon)
  return w.button(name) {
    anchor = "bottom", at = { x, 28 }, size = { 260, 64 }, term = term(name), icon = icon, left = -1, right = 1, choose = act("Button" .. name),
  }
end

return { w.canvas "Ending" {
  order = style.order.panel,
  require "ui/skip_button"(act "Skip"),
  w.box "Fader" { active = false, radius = 0, color = "#1A122028" },
  w.panel "Question" {
    active = false, anchor = "bottom", at = { 0, 30 }, size = { 640, 180 }, CanvasGroup {}, SelectableButtonParent {},
    w.text "Label" { anchor = "top", at = { 0, -16 }, size = { 590, 60 }, term = term "Question", fontSize = 36, bold = true },
    answer("Yes", -145, icons.check), answer("No", 145, icons.close),
  },
  w.box "Dead" {
    active = false, radius = 0, color = "#1A1220F0", blocksPointer = true,
    w.title "Verdict" { at = { 0, 40 }, size = { 1100, 130 }, term = term "Dead", fontSize = 92, color = style.red },
    w.text "Epitaph" { at = { 0, -60 }, size = { 1100, 50 }, term = term "Epitaph", fontSize = 30, color = style.cream },
  },
} }
