-- What the duel shows over the roof. Its calls go to the top-level object "Duel".

local icons, s, style, w = require "ui/icons", require "ui/shapes", require "ui/style", require "ui/widgets"
local commands, panels = require "ui/duel/commands", require "ui/minigames/panels"

local function manager(action, ...) return call("/Duel", "BigBossFighterManager." .. action, ...) end

local function emblem(command)
  local points = {}
  for _, point in ipairs(command.outline) do table.move(point, 1, 2, #points + 1, points) end
  return s.sprite { s.circle(0, 0, 45, command.color, { outline = 4 }), s.moved({ s.polygon(points, style.white) }, 0, 0, 0.85) }
end

local function bars(name, side, color)
  local corner, edge = "top_" .. side, side == "left" and 1 or -1
  return w.group(name .. " Bars") {
    anchor = corner, at = { 30 * edge, -14 }, size = { 500, 120 },
    w.title "Name" { anchor = corner, size = { 480, 40 }, fontSize = 30, align = side, term = "duel/" .. name },
    w.bar "Energy" { anchor = corner, at = { 0, -42 }, size = { 500, 36 }, max = 100, color = color },
    w.bar "Stamina" { anchor = corner, at = { 0, -84 }, size = { 300, 22 }, max = 100, color = style.yellow, override "Trail" { active = false } },
  }
end

local function command_button(command, index)
  local place = ({ left = { -215, 0 }, right = { 215, 0 }, up = { 0, 22 } })[command.arrow]
  return w.plain_button(command.name) {
    anchor = "bottom", at = { place[1], 26 + place[2] }, size = { 200, 76 }, icon = emblem(command), term = "duel/" .. command.name,
    click = manager("CommandInput", index - 1),
    -- The arrow works on the keys and the pad's D-pad alike; a finger taps the button.
    w.box "Keys" {
      anchor = "top", pivot = "center", size = { 112, 30 }, radius = 9, outline = 3, color = style.cream,
      CanvasGroup {}, InputPrompt { keys = command.key, pad = "duel/DPad", label = ref "Letter", group = ref "." },
      w.picture "Arrow" { anchor = "left", at = { 8, 0 }, size = { 24, 24 }, sprite = icons[command.arrow] },
      w.text "Letter" { inset = { 34, 0, 6, 0 }, bold = true, fontSize = 20, wrap = false },
    },
  }
end

-- What to do about a command of the boss's.
local function answer(command, index)
  return w.group("Against " .. command.name) {
    anchor = "top", at = { 0, 6 - 50 * index }, size = { 230, 48 },
    w.picture "His" { at = { -72, 0 }, size = { 48, 48 }, sprite = emblem(command) },
    w.picture "Then" { size = { 30, 30 }, sprite = icons.play },
    w.picture "Yours" { at = { 72, 0 }, size = { 48, 48 }, sprite = emblem(commands[(index + 1) % 3 + 1]) },
  }
end

local function toggle_key() return w.prompt "Key" { anchor = "top_right", pivot = "center", at = { -14, -2 }, size = { 44, 30 }, action = "Mount" } end

local description = w.plain_button "Description" {
  anchor = "bottom_left", at = { 20, 24 }, size = { 230, 204 }, color = style.cream, click = manager "ToggleDescription",
  UIAnimation { move = { -280, 0, 0 } }, toggle_key(), each(commands, answer),
  w.text "His" { anchor = "top", at = { -66, -10 }, size = { 90, 32 }, term = "duel/His", bold = true, fontSize = 20 },
  w.text "Yours" { anchor = "top", at = { 62, -10 }, size = { 80, 32 }, term = "duel/Yours", bold = true, fontSize = 20 },
}

local opener = w.plain_button "Opener" {
  anchor = "bottom_left", at = { 20, 24 }, size = { 90, 70 }, icon = icons.info, click = manager "ToggleDescription",
  UIAnimation { move = { -140, 0, 0 } }, toggle_key(),
}

local how_to_play = w.plain_button "How To Play" {
  anchor = "bottom_right", at = { -20, 24 }, size = { 280, 204 }, color = style.cream, UIAnimation { move = { 330, 0, 0 } },
  click = call(".", "UIAnimation.SetActive", false),
  w.text "Title" { anchor = "top", at = { 0, -10 }, size = { 250, 34 }, term = "duel/HowToPlay", bold = true, color = style.red },
  w.text "Text" { inset = { 14, 44, 14, 10 }, term = "duel/Rules", fontSize = 20 },
}

local died = w.dim "Died" {
  active = false, color = "#1E143060", CanvasGroup {}, SelectableButtonParent {},
  -- It comes up as the last command is pressed: its buttons take keys and pad a moment later.
  FocusOnShow { after = 0.6 },
  w.panel "Card" {
    at = { 0, 90 }, size = { 520, 220 }, title = "hud/Died", titleColor = style.red, titleSize = { 380, 80 },
    w.button "Retry" {
      at = { 0, 22 }, size = { 420, 62 }, term = "hud/Retry", icon = icons.restart, choose = call("/Duel", "SceneChanger.Reload_ForEvent"),
      w.prompt "Key" { anchor = "right", at = { -14, 1 }, action = "Menu" },
    },
    w.button "Give Up" {
      at = { 0, -54 }, size = { 420, 62 }, term = "menu/ToTitle", icon = icons.home, choose = call("/Duel", "SceneChanger.Load_ForEvent", "Title"),
    },
  },
}

local choice = w.group "Choice" {
  active = false, CanvasGroup { alpha = 0 }, SelectableButtonParent {},
  each({ { "Shoot", -200, icons.gun, "Choice_Shot" }, { "Spare", 200, icons.heart, "Choice_DontShot" } }, function(option)
    return w.button(option[1]) {
      anchor = "bottom", at = { option[2], 40 }, size = { 330, 84 }, term = "duel/" .. option[1], icon = option[3], choose = manager(option[4]),
      left = -1, right = 1,
    }
  end),
}

return {
  w.canvas "HUD" {
    order = style.order.hud,
    bars("Player", "left", style.orange), bars("Boss", "right", style.purple),
    w.plain_button "Pause Button" {
      anchor = "top", at = { 0, -30 }, size = { 64, 64 }, icon = icons.pause, color = style.orange,
      click = { call("../How To Play", "UIAnimation.SetActive", false), call("/Duel", "MenuCall.DoMenu", true) },
      w.prompt "Key" { anchor = "bottom", pivot = "top", at = { 0, -10 }, size = { 56, 26 }, action = "Menu" },
    },
    each(commands, command_button), description, opener, how_to_play,
  },
  w.canvas "Panels" {
    order = style.order.menu,
    died, choice, require "ui/skip_button"(manager "SkipTimeline"),
    with(panels.menu("Pause", "menu/Paused", {
      { "Resume", "menu/Resume", icons.play, call("/Duel", "MenuCall.DoMenu", false) },
      { "Open Settings", "settings/Title", icons.gear, call("/Duel", "SettingCall.DoSettings", true) },
      { "Open Achievements", "achievements/Title", icons.trophy, call("/Duel", "AchievementsCall.DoAchievements", true) },
      { "To Title", "menu/ToTitle", icons.home, call("/Duel", "SceneChanger.Load_ForEvent", "Title") },
    }), { UIImage { color = style.dim, blocksPointer = true } }),
    w.box "Black" { active = false, radius = 0, inset = -2, color = "#1A1220" },
  },
}
