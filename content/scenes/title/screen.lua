-- The title's menu, and the cards that take its place.
local w, style, icons = require "ui/widgets", require "ui/style", require "ui/icons"
local s, logo = require "ui/shapes", require "ui/pictures/logo"
local pages = require "tables/web_pages"

local function act(action, ...) return call("/Title Screen", action, ...) end
local function title(action, ...) return act("TitleManager." .. action, ...) end
local function menu() return { CanvasGroup { alpha = 0 }, SelectableButtonParent {} } end

-- In the order of the settings' language index, and those of them that the game's texts are written in.
local TRANSLATED = { 0, 1, 3 }
local languages = { "English", "日本語", "繁體中文", "简体中文", "한국어", "Tiếng Việt", "bahasa Indonesia", "हिन्दी", "ภาษาไทย" }

-- The logo of one edition; which one shows is settled by the language.
local function edition(name, active, mark)
  return w.group("Logo " .. name) { active = active, w.picture "Name" { sprite = logo }, mark or false }
end

-- A toggle that keys and pads can reach: its button works it.
local function toggle(name, o)
  return w.group(name) {
    anchor = o.anchor, at = o.at, size = o.size,
    UIToggle { enabled = false, mark = ref "Flip/Switch/On", onValueChanged = title(o.changed) },
    w.button "Flip" {
      size = o.size, left = o.left, right = o.right, choose = call("..", "UIToggle.Flip"),
      w.text "Label" { inset = { 20, 4, 84, 4 }, term = o.term, bold = true, align = "left", fontSize = 21 },
      w.switch "Switch" { anchor = "right", at = { -14, 0 }, size = { 60, 32 } },
    },
    table.unpack(o),
  }
end

local function entry(name, icon, term, choose)
  return w.button(name) { size = { 320, 52 }, icon = icon, term = term, choose = choose }
end

local function link(name, x, address)
  return w.button(name .. " Link") {
    anchor = "bottom", pivot = "top", at = { x, -12 }, size = { 176, 42 }, radius = 14, arrow = 28, fontSize = 19,
    term = "title/" .. name, choose = title("openURL", address),
  }
end

local title_panel = w.group "Title Panel" {
  active = false, menu(),
  w.group "Logo" {
    anchor = "top_left", pivot = "center", at = { 400, -128 }, size = { 760, 234 }, rotation = 2,
    TweenAnimation { kind = "Scale", to = 1.025, duration = 1.1, ease = "InOutSine", loops = -1, loopType = "Yoyo", realTime = true },
    edition("Normal", true),
    edition("Traditional", false, w.title "Mark" { anchor = "top_right", at = { 10, 8 }, size = { 200, 50 }, fontSize = 34, wrap = false, text = "布蘭博克" }),
    edition("Simplified", false, w.title "Mark" { anchor = "top_right", at = { 10, 8 }, size = { 200, 50 }, fontSize = 34, wrap = false, text = "布兰博克" }),
    edition("Partner", false, w.box "Mark" {
      anchor = "top_right", at = { 14, 12 }, size = { 150, 44 }, color = style.ink, radius = 12, rotation = 6,
      w.title "Name" { inset = 4, fontSize = 26, wrap = false, text = "VANTOR" },
    }),
    w.title "Tagline" { anchor = "bottom", at = { -10, -30 }, size = { 640, 40 }, fontSize = 27, wrap = false, term = "title/Tagline" },
  },
  w.group "Menu" {
    anchor = "bottom_left", at = { 70, 24 }, size = { 360, 384 }, UIStack { spacing = 9, align = 0.6 },
    w.button "Start" { size = { 360, 76 }, icon = icons.play, term = "title/Start", fontSize = 36, choose = title "StartScene" },
    entry("Boss", icons.bolt, "title/Boss", act("SceneChanger.Load_ForEvent", "Space")),
    entry("Open Settings", icons.gear, "title/Settings", act("SettingCall.DoSettings", true)),
    entry("Open Achievements", icons.trophy, "achievements/Title", act("AchievementsCall.DoAchievements", true)),
    entry("Open Credits", icons.star, "title/Credits", act("SceneChanger.Load_ForEvent", "Credits")),
    entry("Erase", icons.trash, "title/Erase", title("ShowDeleteDataPanel", true)),
  },
  toggle("Agreement", {
    anchor = "bottom", at = { 40, 84 }, size = { 364, 52 }, term = "title/Agree", changed = "onToggleChange",
    link("Agreement", -94, pages.user_agreement), link("Privacy", 94, pages.privacy_policy),
  }),
  toggle("Low Load", { anchor = "bottom_right", at = { -24, 50 }, size = { 320, 60 }, term = "title/LowLoad", changed = "onLowModeToggleChange" }),
  w.button "Age Badge" {
    anchor = "top_right", at = { -24, -24 }, size = { 104, 116 }, color = style.blue, choose = title("OnClickCadpa", true),
    w.title "Age" { inset = { 6, 6, 6, 40 }, text = "12+", wrap = false },
    w.text "Label" { inset = { 8, 74, 8, 10 }, term = "title/Age", bold = true, fontSize = 19, wrap = false },
  },
  -- After the buttons, so that its list opens over them.
  w.group "Language Choice" {
    anchor = "top_right", at = { -144, -62 }, size = { 230, 44 },
    DDropDown {
      label = ref "Choice/Label", buttonPanrent = ref "Choices",
      labels = each(languages, function(name) return ref("Names/" .. name) end),
    },
    w.button "Choice" { size = { 230, 44 }, radius = 14, fontSize = 21, arrow = 30, icon = icons.globe, text = languages[4], choose = call("..", "DDropDown.Pressed") },
    -- Its buttons join the title's while it shows, and keys and pad go round these alone.
    w.panel "Choices" {
      active = false, anchor = "bottom", pivot = "top", at = { 0, -6 }, size = { 230, 0 }, radius = 14, outline = 4,
      CanvasGroup {}, SelectableButtonParent {}, FocusOnShow {}, UIStack { spacing = 4, padding = 8, fit = true },
      each(TRANSLATED, function(index, i)
        local name = languages[index + 1]
        return w.button(name) {
          size = { 210, 38 }, radius = 10, fontSize = 19, arrow = 26, text = name, choose = act("LocalizeEnglish.SetLanguage", index),
          up = i == 1 and #TRANSLATED - 1 or -1, down = i == #TRANSLATED and 1 - #TRANSLATED or 1,
        }
      end),
    },
    -- Never seen: the label takes its words from these.
    w.group "Names" { CanvasGroup { alpha = 0 }, each(languages, function(name) return w.text(name) { text = name } end) },
  },

  w.title "Store" { anchor = "top_right", at = { -144, -24 }, size = { 320, 30 }, fontSize = 19, align = "right", term = "title/Store" },
  w.title "Version" { anchor = "bottom_right", at = { -20, 10 }, size = { 240, 28 }, fontSize = 18, align = "right", VersionText {} },
}

local function control(term, icon, keys)
  return w.box(term) {
    w.picture "Icon" { anchor = "left", at = { 12, 0 }, size = { 46, 46 }, sprite = icon },
    w.text "Label" { inset = { 68, 4, 136, 4 }, term = "title/" .. term, bold = true, align = "left", fontSize = 22 },
    w.prompt "Key"(with(keys, { anchor = "right", at = { -14, 2 }, size = { 114, 38 } })),
  }
end

local hint_panel = w.panel "Hint Panel" {
  active = false, size = { 860, 560 }, at = { 0, -10 }, title = "title/Hint", menu(),
  w.text "Goal" { anchor = "top", at = { 0, -52 }, size = { 780, 48 }, term = "title/HintGoal", bold = true, fontSize = 26 },
  w.group "Controls" {
    anchor = "top", at = { 0, -112 }, size = { 792, 222 }, UIGrid { cell = { 390, 66 }, spacing = { 12, 12 }, columns = 2 },
    control("HintMove", icons.stick, { keys = "W A S D", pad = "menu/LeftStick" }), control("HintJump", icons.up, { action = "Jump" }),
    control("HintNeck", icons.deer, { action = "Neck" }), control("HintAttack", icons.burst, { action = "Attack" }),
    control("HintHuman", icons.person, { action = "Human" }), control("HintMount", icons.car, { action = "Mount" }),
  },
  w.text "Language" { anchor = "bottom", at = { 0, 122 }, size = { 780, 84 }, term = "title/HintLanguage" },
  w.button "Close Hint" {
    anchor = "bottom", at = { 200, 36 }, icon = icons.check, term = "title/OK", left = 1, right = 1, choose = title("OnClickHint", false),
  },
  toggle("No Hint", { anchor = "bottom", at = { -200, 36 }, size = { 320, 64 }, term = "title/HintOff", left = 1, right = 1, changed = "onHintToggleChange" }),
}

-- A message over a row of buttons.
local function card(name, o)
  return w.dim(name) {
    active = false, menu(),
    w.panel "Card" {
      size = o.size, title = o.title, titleColor = o.color,
      w.text "Message" { inset = { 44, 56, 44, 116 }, term = o.message, fontSize = 26 },
      each(o, function(button, i)
        return w.button(button.name)(with(button, { anchor = "bottom", at = { 300 * (i - 0.5 - #o / 2), 34 }, size = { 264, 64 }, left = -1, right = 1 }))
      end),
    },
  }
end

local leaf = s.sprite {
  s.outlined { s.line({ 12, -12, 34, -34 }, 7, style.green), s.ellipse(-4, 4, 80, 46, style.green, { rotation = -45 }) },
  s.line({ -22, 22, 24, -24 }, 4, style.cream),
}

local screen = w.canvas "Title Screen" {
  order = style.order.menu,
  TitleManager {
    panel_Start = ref "Start Panel", panel_Title = ref "Title Panel", panel_DeleteData = ref "Erase Panel",
    panel_Mask = ref "Mask", panel_Hint = ref "Hint Panel", panel_Cadpa = ref "Age Panel",
    bossButton = ref "//Boss", Cadpa = ref "//Age Badge", externalLinks = ref "//Store",
    qarntoggle = ref "//Agreement", hinttoggle = ref "//No Hint", lowModeToggle = ref "//Low Load",
  },
  SceneChanger {}, SettingCall {}, AchievementsCall {}, EraseData {},
  LocalizeEnglish {
    dropdown = ref "//Language Choice", logo_Normal = ref "//Logo Normal", logo_C_Tra = ref "//Logo Traditional",
    logo_C_Sim = ref "//Logo Simplified", logo_Vantor = ref "//Logo Partner",
  },

  w.group "Start Panel" { w.picture "Name" { size = logo.size, sprite = logo } },
  title_panel,
  -- What the deer is after.
  w.picture "Cursor" { size = { 44, 44 }, pivot = "top_left", sprite = leaf, CursorController { canvas = ref ".." } },
  w.dim "Mask" { active = false },
  hint_panel,
  card("Erase Panel", {
    size = { 680, 330 }, title = "title/Erase", color = style.red, message = "title/EraseQuestion",
    { name = "Keep", icon = icons.back, term = "title/EraseNo", choose = title("ShowDeleteDataPanel", false) },
    { name = "Erase All", icon = icons.trash, term = "title/EraseYes", choose = act "EraseData.EraseDataAll" },
  }),
  card("Age Panel", {
    size = { 880, 380 }, title = "title/Age", color = style.blue, message = "title/AgeDetails",
    { name = "Close Age", icon = icons.check, term = "title/OK", choose = title("OnClickCadpa", false) },
  }),
}

return { screen }
