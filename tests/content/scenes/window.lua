-- For a real window: the widgets, and a button for the mouse that opens a menu for Space.
-- Both switch a flag, which logs it.
local w = require "ui/widgets"

local switch = call("/Answers/Flag", "UIAnimationPopup.Change")

return {
  require "scenes/widgets",
  w.canvas "Answers" {
    order = 1,
    w.box "Flag" { UIAnimationPopup {}, size = { 60, 60 } },
    w.plain_button "Click" {
      anchor = "top_left", size = { 200, 80 }, text = "Click",
      click = { switch, call("../Menu", "SelectableButtonParent.Open") },
    },
    w.group "Menu" {
      CanvasGroup {}, SelectableButtonParent {},
      w.button "Space" { anchor = "top_right", size = { 200, 80 }, text = "Space", choose = switch },
    },
  },
}
