-- The plainer count editor: a menu group and a counts group over the same saved counts.
local w = require "ui/widgets"

return w.canvas "Future Count Editor" {
  EnemyEditorManagerFuture { CanvasGroup = ref "Panel", EnemyEditorMenuGroup = ref "Panel/Menu", EnemyEditorContentsGroup = ref "Panel/Counts" },
  w.dim "Panel" {
    active = false, CanvasGroup {},
    w.group "Menu" { at = { -200, 0 }, size = { 200, 200 }, SelectableButtonGroup {}, w.button "Edit" { size = { 180, 60 }, text = "Edit" } },
    w.group "Counts" { at = { 200, 0 }, size = { 200, 200 }, SelectableButtonGroup {}, w.button "Count" { size = { 180, 60 }, text = "7" } },
  },
}
