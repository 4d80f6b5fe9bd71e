-- Everything that a game scene shows over the world: the HUD, the pause menu and the panels that it opens.
-- It stands at the world's origin, because the maps measure from two points below it.
local aim_marks = require "ui/hud/aim_marks"
local danger_arrows = require "ui/hud/danger_arrows"
local debug = require "ui/hud/debug_panel"
local icons = require "ui/icons"
local map = require("lib/city/plan").map
local pause_menu = require "ui/hud/pause_menu"
local prompts = require "ui/hud/prompts"
local s = require "ui/shapes"
local style = require "ui/style"
local thrill = require("ui/hud/thrill").panel
local town_map = require "ui/hud/town_map"
local w = require "ui/widgets"

local MISSILE_MARKS = 8

local function badge(name, sprite, color)
  return w.picture(name) { anchor = "left", pivot = "center", size = { 76, 76 }, at = { -20, 0 },
    sprite = s.sprite { s.circle(0, 0, 44, color, { outline = 5 }), sprite and s.moved(sprite, 0, 0, 0.78) or false } }
end

local health = w.canvas "Health" {
  order = style.order.hud,
  w.bar "HPBar" { anchor = "top_left", at = { 78, -40 }, size = { 260, 32 }, max = 100, KeepLabelsOff {}, badge("Portrait", icons.deer, style.cream) },
}

local died = w.panel "DiedPanel" {
  at = { 0, 20 }, size = { 520, 290 }, title = "hud/Died", titleColor = style.red, titleSize = { 380, 80 },
  UIAnimation { move = { 0, -520, 0 }, duration = 0.6, ease = "OutBack" }, CanvasGroup {}, SelectableButtonParent {},
  -- It opens at the moment of death, perhaps while Space is mashed to get up: its buttons take keys and pad once
  -- it has come in.
  FocusOnShow { after = 0.6 },
  w.group "Buttons" {
    inset = { 0, 44, 0, 14 }, UIStack { spacing = 10, align = 0.5 },
    w.button "Retry" {
      size = { 420, 62 }, term = "hud/Retry", icon = icons.restart, choose = call("/", "DiedPanelCall.Retry"),
      w.prompt "Key" { anchor = "right", at = { -14, 1 }, action = "Menu" },
    },
    w.button "WeaponSaveButton" {
      size = { 420, 62 }, term = "hud/RetryArmed", icon = icons.gun, choose = call("/", "DiedPanelCall.RetryArmed"),
      UIAnimation { duration = 0 }, ButtonShortcut { action = "Mount" },
      w.prompt "Key" { anchor = "right", at = { -14, 1 }, action = "Mount" },
    },
    w.button "Give Up" {
      size = { 420, 62 }, term = "menu/ToTitle", icon = icons.home,
      choose = { call("/", "DiedPanelCall.GiveUp"), call("/", "SceneChanger.Load_ForEvent", "Title") },
    },
  },
}

local manager = {
  MenuParent = ref "../Pause/Menu", DeerHPBarCanvas = ref "../Health", HPBar = ref "../Health/HPBar",
  UnequipTimer = ref "UnequipButton/Timer", CivilDeerifyTexts = { ref "CivilPanel/Label" },
  WeaponSaveButton = ref "//WeaponSaveButton", FadeIn = ref "../Pause/FadeIn",
}
local function held(element)
  manager[element.__name] = ref(element.__name)
  return element
end

local elements = {
  held(w.picture "ShotTargetImage" { size = { 56, 56 }, sprite = aim_marks.normal }),
  held(w.group "MissileTargetParent" {
    each(MISSILE_MARKS, function(i) return w.picture("Mark " .. i) { size = { 64, 64 }, sprite = aim_marks.missile, UIPulse {} } end),
  }),
  held(w.group "TargetRobo" { size = { 110, 110 }, UIAnimation { scaleChange = true },
    w.picture "Robo Mark" { size = { 110, 110 }, sprite = aim_marks.missile, RoboTargetRotate {} },
    w.box "Speed" { anchor = "bottom", at = { 0, -16 }, size = { 110, 8 }, radius = 4, color = style.orange, fill = "Horizontal",
      RoboSpeedMeter { speedMeter = ref ".", maxSpeed = 14 } } }),
  held(w.panel "CivilPanel" {
    size = { 220, 52 }, radius = 26, outline = 4, blocksPointer = false, w.text "Label" { inset = 8, term = "hud/Befriend", bold = true },
  }),
  held(thrill), held(prompts.basics), each(prompts.context, held), each(prompts.notices, held),
  town_map("Minimap", { anchor = "top_right", at = { -20, -20 }, size = { 176, 176 }, marker = 28, KeepLabelsOff {} }),
  w.plain_button "Pause Button" {
    anchor = "top_right", at = { -214, -18 }, size = { 64, 64 }, icon = icons.pause, color = style.orange,
    click = call("/", "MenuCall.DoMenu", true), KeepLabelsOff {},
    w.prompt "Key" { anchor = "bottom", pivot = "top", at = { 0, -10 }, size = { 56, 26 }, action = "Menu", KeepLabelsOff {} },
  },
  require("ui/hud/boss_bar").widget,
  danger_arrows,
  held(died),
  debug.panel,
}

return object "Game UI" {
  MenuManager {}, MenuCall {}, StartPositionCall {}, SettingCall {}, AchievementsCall {}, DiedPanelCall {}, SceneChanger {},
  debug.manager,
  object "World00" { at = { map.min[1], 0, map.min[2] } },
  object "World11" { at = { map.max[1], 0, map.max[2] } },
  health,
  w.canvas "HUD" { order = style.order.hud, UIManager(manager), elements },
  w.canvas "Pause" {
    order = style.order.menu,
    pause_menu(),
    w.box "FadeIn" { color = style.ink, radius = 0, inset = -2, FadeIn { duration = 0.4 } },
  },
  prefab "ui/settings_panel" {},
  prefab "ui/reward_popups" {},
  prefab "prefabs/shell/achievements" {},
}
