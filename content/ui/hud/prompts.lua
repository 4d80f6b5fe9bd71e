-- What the HUD says about the controls: the hints that are always there, and those that come with a situation.
local pictures = require "ui/touch_icons"
local icons = require "ui/icons"
local style = require "ui/style"
local w = require "ui/widgets"

local prompts = {}

-- `situations` are those in which the action does what the hint says. In a vehicle its own prompts stand
-- alone, and in a ragdoll "Get up" stands for Jump.
local function hint(action, term, situations)
  return w.group(term .. " Hint") {
    anchor = "left", size = { 250, 36 }, ShownIn { situations = situations },
    w.prompt "Key" { anchor = "left", size = { 66, 32 }, action = action, hides = ref "../..", in_play = true },
    w.title "Label" { inset = { 78, 0, 0, 0 }, term = "hud/" .. term, align = "left", fontSize = 20 },
  }
end

prompts.basics = w.group "TutorialPanel" {
  anchor = "bottom_left", at = { 22, 18 }, size = { 250, 170 },
  UIAnimation { move = { -320, 0, 0 } }, CanvasGroup {}, UIStack { spacing = 5, align = 1 }, SituationHints {},
  hint("Jump", "Jump", { "Normal", "Upright", "Climbing", "Riding" }),
  hint("Neck", "Neck", { "Normal", "Ragdoll" }),
  hint("Attack", "Attack", { "Normal", "Upright", "Riding" }),
  hint("Human", "Stand", { "Normal" }),
  hint("Fire3", "Roll", { "Upright" }),
  hint("Fire3", "LetGo", { "Climbing" }),
}

-- Prompts for the same key share a line at the right edge.
local LINES = { Mount = 0, Jump = 1, Neck = 2, Human = 3, Attack = 4 }

local function context(name, action, term, icon, extra, width)
  width = width or 290
  return w.box(name) {
    anchor = "bottom_right", at = { -22, 22 + 64 * LINES[action] }, size = { width, 56 }, color = style.smoke, radius = 28,
    UIAnimation { move = { width + 50, 0, 0 } }, CanvasGroup {},
    extra or false,
    w.picture "Icon" { anchor = "left", at = { 8, 0 }, size = { 48, 48 }, sprite = icon },
    w.text "Label" { inset = { 66, 4, 92, 4 }, term = "hud/" .. term, color = style.white, bold = true, align = "left", fontSize = 22 },
    w.prompt "Key" { anchor = "right", at = { -18, 1 }, action = action, hides = ref "..", in_play = true },
  }
end

local function civil(term, icon)
  return w.group(term) {
    size = { 130, 96 }, CanvasGroup {},
    w.picture "Icon" { anchor = "top", at = { 18, 0 }, size = { 60, 60 }, sprite = icon },
    w.prompt "Key" { anchor = "top", at = { -34, -12 }, size = { 38, 38 }, action = term, hides = ref "..", in_play = true },
    w.title "Label" { anchor = "bottom", size = { 130, 30 }, term = "hud/" .. term, fontSize = 20 },
  }
end

prompts.context = {
  context("RideButton", "Mount", "Ride", pictures.ride),
  context("GetOffButton", "Mount", "GetOff", pictures.down),
  context("ZoneButton", "Mount", "Enter", pictures.go),
  context("TreasureButton", "Mount", "Open", pictures.treasure),
  context("EquipButton", "Mount", "Equip", pictures.gun),
  context("UnequipButton", "Mount", "Unequip", pictures.gun,
    w.box "Timer" { anchor = "left", at = { 4, 0 }, size = { 56, 56 }, radius = 28, color = style.orange, fill = "Radial", fillAmount = 0 }),
  -- Wide enough for what Human does next on one line: "Let go, then grab".
  context("HaveButton", "Human", "Grab", pictures.grab, nil, 370),
  context("RoboButton", "Human", "Dash", pictures.robo),
  context("GetUpButton", "Jump", "GetUp", pictures.get_up),
  context("JumpButton", "Jump", "Jump", pictures.jump),
  context("UpDownButton", "Jump", "Climb", pictures.up),
  context("FlightUnitButton", "Jump", "Fly", pictures.fly),
  context("BeDeerButton", "Neck", "BeDeer", icons.deer),
  context("DragonFlyButton", "Neck", "Fly", pictures.fly),
  -- This one is a button, since the touch controls have none for it.
  w.plain_button "SushiExplodeButton" {
    anchor = "left", at = { 22, 110 }, size = { 210, 60 }, term = "hud/Explode", icon = icons.burst, color = style.orange,
    UIAnimation { move = { -260, 0, 0 } },
    w.prompt "Key" { anchor = "bottom", pivot = "top", at = { 0, -10 }, size = { 72, 26 }, action = "Explode" },
  },
  w.group "CivilButtonsPanel" {
    anchor = "bottom", at = { 0, 24 }, size = { 420, 96 },
    UIAnimation { move = { 0, -150, 0 } }, UIStack { horizontal = true, spacing = 15 },
    civil("Greet", pictures.greet), civil("Befriend", pictures.befriend), civil("Dance", pictures.dance),
  },
}

-- Below the disaster level and the count of enemies, which it would otherwise cover.
local function notice(name, term, icon, size)
  return w.panel(name) {
    anchor = "top", at = { 0, -144 }, size = { size or 560, 76 }, radius = 22, outline = 4, blocksPointer = false,
    UIAnimation { move = { 0, 240, 0 } },
    w.picture "Icon" { anchor = "left", at = { 16, 0 }, size = { 52, 52 }, sprite = icon },
    w.text "Label" { inset = { 80, 8, 20, 8 }, term = "hud/" .. term, bold = true, fontSize = 22 },
  }
end

prompts.notices = {
  notice("CautionZone_Reset", "CautionReset", icons.warning),
  notice("CautionZone_Dog", "CautionDog", icons.warning),
  notice("CautionZone_TimeTravel", "CautionTime", icons.warning),
  notice("EnemyEditorVoice", "EditorLocked", icons.lock),
  notice("DevelopperComment", "Comment", icons.info),
  notice("UnderDevMark", "Roadworks", icons.warning, 360),
  notice("CamDistanceButton", "CameraDistance", icons.camera, 300),
  notice("MenuGuid", "Menu", icons.pause, 240),
}

return prompts
