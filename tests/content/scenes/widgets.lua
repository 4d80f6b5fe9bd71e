-- Every widget and icon of the UI.
local style = require "ui/style"
local icons = require "ui/icons"
local s = require "ui/shapes"
local w = require "ui/widgets"

local pictures = {}
for name, sprite in pairs(icons) do pictures[#pictures + 1] = w.picture(name) { sprite = sprite } end

pictures[#pictures + 1] = w.picture "Photo" {
  sprite = s.sprite { s.circle(0, 0, 46, style.blue, { outline = 4 }), photo = { prefab = "prefabs/creature/deer_figure" } },
}

local function note(text) return call("/Widgets/Note", "UIText.text", text) end

return {
  w.canvas "Widgets" {
    w.box "Sky" { color = "#8FD0F5", shade = "#E0F0D0", radius = 0 },
    w.title "Note" { anchor = "top", at = { 0, -8 }, size = { 900, 70 }, text = "Brambok 长脖子 のびる首", color = style.yellow },
    w.panel "Controls" {
      at = { -410, -40 }, size = { 400, 560 }, titleText = "Controls", titleSize = { 260, 60 },
      w.button "Menu Button" { at = { 0, 190 }, text = "Start 开始", icon = icons.play, override "Mark" { active = true } },
      w.plain_button "Button" { at = { 0, 110 }, text = "設定", icon = icons.gear, click = note "clicked" },
      w.toggle "Toggle" { at = { -126, 40 }, on = true },
      w.slider "Slider" { at = { 50, 40 }, size = { 200, 36 }, min = 1, max = 11, value = 4 },
      w.bar "Bar" { at = { 0, -150 }, value = 65 },
      w.group "Hearts" {
        at = { -50, -210 }, size = { 200, 50 }, UIRepeatedImage { sprite = icons.heart, repeatCount = 4, bar = ref "../Bar" },
      },
      w.box "Pie" { at = { 110, -210 }, size = { 56, 56 }, radius = 28, color = style.red, outline = 3, fill = "Radial", fillAmount = 0.7 },
      w.field "Field" { at = { -50, -90 }, text = "12", digits = true, limit = 4 },
      w.prompt "Prompt" { at = { 115, -90 }, action = "Jump" },
      w.dropdown "Dropdown" { at = { 0, -25 }, options = { "Deer", "キリン", "老虎" } },
    },
    w.panel "Words" {
      at = { 0, -40 }, size = { 380, 560 }, titleText = "テキスト", titleSize = { 260, 60 }, titleColor = style.teal,
      w.text "Wrapped" {
        anchor = "top", at = { 0, -44 }, size = { 330, 190 }, align = "top_left", fontSize = 20,
        text = "A deer with a stretching neck swings through town.\n脖子会伸长的鹿，在城市里荡来荡去，横冲直撞。\n首がのびるシカが、街をめちゃくちゃにする。",
      },
      w.text "Shrunk" { at = { 0, 30 }, size = { 330, 30 }, bold = true, wrap = false, text = "Far too long a line for the room that it is given" },
      w.scroll "Scroll" {
        inset = { 24, 280, 20, 20 },
        items = each(10, function(i) return w.plain_button("Row " .. i) { size = { 290, 48 }, text = "Row " .. i, click = note("row " .. i) } end),
      },
    },
    w.panel "Icons" {
      at = { 410, -40 }, size = { 400, 560 }, titleText = "图标", titleSize = { 260, 60 }, titleColor = style.purple,
      w.group "Grid" { inset = { 24, 46, 24, 20 }, UIGrid { cell = { 64, 64 }, spacing = { 8, 6 }, columns = 5 }, pictures },
    },
  },
}
