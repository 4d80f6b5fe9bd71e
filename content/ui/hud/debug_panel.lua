-- The developers' aids: a switch on the pause screen that makes the deer overpowered and unhurt, and while it
-- is on, two frame-rate readouts in a corner of the HUD.
local style = require "ui/style"
local w = require "ui/widgets"

local debug = {}

local function readout(name, y, counter)
  return w.text(name) { anchor = "top", at = { 0, y }, size = { 196, 30 }, text = "FPS:", color = style.white, bold = true, fontSize = 20, counter }
end

debug.panel = w.box "Debug" {
  active = false, anchor = "bottom_right", at = { -20, 20 }, size = { 220, 78 }, color = style.ink, radius = 12,
  readout("Frames", -6, FPSUI {}),
  readout("Mean Frames", -40, FPSCounter_H { UpdateInterval = 1 }),
}

debug.switch = w.group "Debug Switch" {
  anchor = "bottom_left", at = { 24, 20 }, size = { 200, 40 },
  w.text "Label" { anchor = "left", size = { 116, 36 }, term = "menu/Debug", color = style.white, bold = true, align = "left", fontSize = 22 },
  w.toggle "Toggle" { anchor = "right", size = { 68, 36 }, changed = call("/", "DebugManager.DebugActive") },
}

debug.manager = DebugManager { debugPanel = ref "HUD/Debug", debugToggle = ref "Pause/Menu/Debug Switch/Toggle" }

return debug
