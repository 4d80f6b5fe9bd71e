-- The pause menu. Its calls go to the root of the file that includes it.
local debug_switch = require("ui/hud/debug_panel").switch
local icons = require "ui/icons"
local style = require "ui/style"
local town_map = require "ui/hud/town_map"
local w = require "ui/widgets"

local function entry(name, term, icon, choose)
  return w.button(name) { size = { 330, 64 }, term = term, icon = icon, choose = choose }
end

local function tab(name, x)
  return w.box(name .. " Tab") {
    anchor = "top", pivot = "center", at = { x, 0 }, size = { 220, 56 }, outline = style.line, blocksPointer = true,
    UIButton { face = ref ".", onClick = call("..", "MenuBar.Selected", ref(".", "UIImage")) },
    w.text "Label" { inset = 8, term = "menu/" .. name, bold = true, fontSize = 26 },
  }
end

local function arrow(name, x, sprite)
  return w.picture(name) { anchor = "top", pivot = "center", at = { x, 0 }, size = { 40, 40 }, sprite = sprite }
end

local menu = w.dim "Menu" {
  active = false, CanvasGroup { alpha = 0 }, SelectableButtonParent {},
  w.panel "Entries" {
    at = { -370, -14 }, size = { 410, 540 }, title = "menu/Paused", titleSize = { 280, 72 },
    w.group "Buttons" {
      inset = { 0, 50, 0, 20 }, UIStack { spacing = 12, align = 0.5 },
      entry("Resume", "menu/Resume", icons.play, call("/", "MenuCall.DoMenu", false)),
      entry("Open Settings", "settings/Title", icons.gear, call("/", "SettingCall.DoSettings", true)),
      entry("Open Achievements", "achievements/Title", icons.trophy, call("/", "AchievementsCall.DoAchievements", true)),
      entry("To Start", "menu/ToStart", icons.deer, call("/", "StartPositionCall.GoToStart")),
      entry("Restart", "menu/Restart", icons.restart, call("/", "SceneChanger.Reload_ForEvent")),
      entry("To Title", "menu/ToTitle", icons.home, call("/", "SceneChanger.Load_ForEvent", "Title")),
    },
  },
  w.panel "Pages" {
    at = { 220, -14 }, size = { 710, 540 },
    MenuBar {
      color_Normal = style.cream, color_Selected = "#1F8F86",
      Buttons = { ref "Controls Tab", ref "Map Tab" },
      ButtonsChildren = { ref "Controls Tab/Label", ref "Map Tab/Label" },
      Panels = { ref "Controls", ref "Map" },
    },
    arrow("Previous", -262, icons.left), tab("Controls", -116), tab("Map", 116), arrow("Next", 262, icons.right),
    town_map("Map", { at = { 0, -12 }, size = { 460, 460 }, marker = 44 }),
    require "ui/hud/controls_page",
  },
  debug_switch,
}

return function() return menu end
