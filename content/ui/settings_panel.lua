-- The settings panel. As it is created it adds two copies of the vibration row, and two of "Button Reset" that
-- open the publisher's pages.
local icons = require "ui/icons"
local pages = require "tables/web_pages"
local s = require "ui/shapes"
local style = require "ui/style"
local w = require "ui/widgets"

local CELL = { 304, 50 }
local SIDEBAR = 170

local function row(name, icon, control_width, fields, parts)
  return w.box(name) {
    size = CELL, radius = 13, blocksPointer = true,
    SettingButton(with({ settingType = name, selectedMark = ref "Mark" }, fields)),
    w.focus "Mark" { radius = 11, inset = -1, arrow = 26 },
    w.picture "Icon" { anchor = "left", at = { 11, 0 }, size = { 32, 32 }, sprite = icon },
    w.text "Label" { inset = { 50, 5, control_width + 18, 5 }, term = "settings/" .. name, align = "left", bold = true, fontSize = 17 },
    parts,
  }
end

local function slider(name, icon, min, max)
  return row(name, icon, 136, { settingInputType = "Slider", slider = ref "Slider" }, w.slider "Slider" {
    anchor = "right", at = { -22, 0 }, size = { 116, 32 }, min = min, max = max, changed = call("..", "SettingButton.StoreValue"),
  })
end

local function toggle(name, icon, fields)
  return row(name, icon, 56, { settingInputType = "Toggle", toggle = ref "." }, {
    UIToggle(with({ mark = ref "Switch/On" }, fields)),
    w.switch "Switch" { anchor = "right", at = { -12, 0 }, size = { 56, 30 } },
  })
end

local function unused(name) return w.group(name) { active = false, SettingButton { settingType = name } } end

local function both_ways(rotation)
  return s.sprite { s.moved(s.outlined(s.mirrored {
    s.polygon({ 0, 6, 16, 6, 16, 22, 40, 0, 16, -22, 16, -6, 0, -6 }, style.orange, { radius = 3 }),
  }), 0, 0, 1, rotation) }
end

-- The dialog takes the keys from the rows while it is up.
local ask_first = {
  call("/Panel", "SelectableButtonGroup.ClearButtons"),
  call("/Panel/Confirm", "SelectableButtonParent.Open"),
  call("/Panel", "SettingConfirm.showPanel"),
}

local rows = {
  slider("Volume", icons.speaker, 0, 1),
  slider("Volume_BGM", icons.note, 0, 1),
  slider("Volume_SE", icons.burst, 0, 1),
  slider("CameraSpeed", icons.camera, 1, 10),
  slider("CameraDistance", icons.deer, -2.5, 5),
  toggle("CameraInverse_X", both_ways(0)),
  toggle("CameraInverse_Y", both_ways(90)),
  row("ResolutionIndex", icons.star, 84, { settingInputType = "Text", text = ref "Value/Label" },
    w.keycap "Value" { anchor = "right", at = { -12, 1 }, size = { 84, 32 } }),
  toggle("FullScreen", icons.screen),
  toggle("WaterReflection", icons.drop),
  toggle("LowLoadMode", icons.person, { onValueChanged = ask_first }),
  toggle("Vibration", icons.pad, { isOn = true }),
}
local hidden_rows = each({ "Language", "UpdateTranslation", "Debug" }, unused)

local function row_ref(described) return ref("/Panel/Card/Rows/" .. described.__name) end
local by_type = {}
for _, described in ipairs(with(rows, hidden_rows)) do by_type[described.__name] = row_ref(described) end

local function side_button(name, y, options)
  return w.button(name)(with({ anchor = "top", pivot = "center", at = { 0, y }, size = { SIDEBAR, 44 }, radius = 13, arrow = 26, fontSize = 18 }, options))
end

local function answer(name, x, choose, label)
  return w.box(name) {
    anchor = "bottom", at = { x, 24 }, size = { 180, 50 }, color = style.white, outline = 4, radius = 14, blocksPointer = true,
    SelectableButton { selectedMark = ref "Mark", ChoosedEvent = choose, nextLeft = -1, nextRight = 1 },
    w.text "Label"(with(label, { inset = 8, bold = true, fontSize = 20 })),
    w.box "Mark" {
      active = false, inset = -7, radius = 20, color = style.clear, outline = 7, outlineColor = style.yellow,
      w.picture "Arrow" { anchor = "left", pivot = "center", size = { 30, 30 }, sprite = icons.pointer, UIPulse {} },
    },
  }
end

local confirm = w.dim "Confirm" {
  active = false, CanvasGroup {}, SelectableButtonParent {},
  w.panel "Dialog" {
    size = { 500, 280 }, radius = 22,
    w.title "Title" { anchor = "top", at = { 0, -20 }, size = { 440, 46 }, fontSize = 30, color = style.orange },
    w.text "Msg" { inset = { 36, 74, 36, 92 }, fontSize = 18 },
    answer("No", -104, { call("/Panel", "SettingConfirm.Confirm", false), call("/Panel", "SelectableButtonGroup.Open") }, { term = "settings/Cancel" }),
    answer("Yes", 104, call("/Panel", "SettingConfirm.Confirm", true), {}),
  },
}

return w.canvas "Settings" {
  order = style.order.panel, referenceSize = { 960, 540 },
  SettingsGUIManager {
    CanvasGroup = ref "Panel", SettingGroup = ref "Panel",
    SettingButtonDictionary = by_type, SettingButtonList = each(rows, row_ref),
    builtRowIcons = { HighFPS = icons.bolt, JoystickFollow = icons.stick },
    privacyPolicyUrl = pages.privacy_policy, userAgreementUrl = pages.user_agreement,
  },
  SettingCall {},

  w.dim "Panel" {
    CanvasGroup {},
    SettingConfirm { confirmPanel = ref "Confirm", lowModeToggle = ref "Card/Rows/LowLoadMode" },
    SelectableButtonGroup { SelectableButtonList = with({ ref "Sidebar/Button Back", ref "Sidebar/Button Reset" }, each(rows, row_ref)) },
    w.group "Sidebar" {
      at = { -330, -108 }, size = { SIDEBAR, 110 },
      side_button("Button Back", -26, { term = "settings/Back", icon = icons.back, choose = call("/", "SettingCall.DoSettings", false) }),
      side_button("Button Reset", -81, { term = "settings/Reset", choose = call("/", "SettingsGUIManager.Reset") }),
    },
    w.picture "Gear" { at = { -330, 140 }, size = { 120, 120 }, rotation = 12, sprite = icons.gear },
    w.title "Heading" { at = { -330, 46 }, size = { SIDEBAR, 56 }, term = "settings/Title", fontSize = 40, rotation = 2 },
    w.panel "Card" {
      at = { 98, 2 }, size = { 656, 420 }, radius = 24, outline = 4,
      w.group "Rows" { inset = { 18, 20, 18, 20 }, UIGrid { cell = CELL, spacing = { 12, 5 }, byColumn = true }, rows, hidden_rows },
    },
    confirm,
  },
}
