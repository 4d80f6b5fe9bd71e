-- The achievements with their list and their pop-ups. A scene needs this for anything to be unlocked in it;
-- "ui/game_ui" brings it along.
local w, style, icons = require "ui/widgets", require "ui/style", require "ui/icons"
local medals = require "ui/pictures/medals"

-- In the order of ACHVType.
local TYPES = {
  "Other", "I_am_Brambok", "Self_sacrifice", "_13th_Deer", "The_Trudeer_Show", "Like_a_Truck", "Dunkleosteus",
  "Town_Musicians_of_Bremen", "Big_Time_Monkey", "Deer_hunting", "Counting_Sheep", "Dead_or_Deer", "God_Disguised_as_a_Cow",
  "Kept_You_Waiting", "Rhinosaber", "The_Divine_Move", "Genius", "_100_BEEF",
}
local CELL = { 376, 86 }

local function row(type)
  return w.box(type) {
    active = type ~= "Other", size = CELL, outline = 3,
    AchievementsUGUI {
      title = ref ".", AchievementName = ref "Name", toggle = ref "Tick", secret = ref "Cover", colorOn = "#D5F0AE", colorOff = style.sand,
    },
    w.picture "Medal" { anchor = "left", at = { 8, 0 }, size = { 72, 72 }, sprite = medals[type] },
    w.text "Name" { inset = { 88, 8, 50, 44 }, term = "achievements/" .. type, bold = true, align = "left", wrap = false, fontSize = 23 },
    w.text "How" { inset = { 88, 42, 50, 8 }, term = "achievements/" .. type .. "_How", align = "left", fontSize = 17 },
    w.box "Tick" {
      anchor = "right", at = { -14, 0 }, size = { 28, 28 }, radius = 8, color = style.white, outline = 3,
      UIToggle { enabled = false, mark = ref "On" },
      w.picture "On" { size = { 42, 42 }, at = { 3, 4 }, sprite = icons.check },
    },
    w.box "Cover" {
      active = false, color = style.tan, outline = 3,
      w.picture "Lock" { anchor = "left", at = { 16, 0 }, size = { 56, 56 }, sprite = icons.lock },
      w.text "Label" { inset = { 88, 8, 16, 8 }, term = "achievements/Secret", bold = true, align = "left", fontSize = 23 },
    },
  }
end

-- They slide in at the left, under the health and the keys and over the control hints, where they hide nothing
-- that a player watches.
local POPUP_WIDTH, POPUP_LEFT = 460, 40

local function popup(name, y, color, term, sprite, named)
  return w.panel(name) {
    active = false, anchor = "top_left", at = { POPUP_LEFT, y }, size = { POPUP_WIDTH, 104 }, color = color,
    blocksPointer = false, UIAnimationPopup { move = { -POPUP_LEFT - POPUP_WIDTH - 30, 0, 0 }, duration = 0.5 },
    w.picture "Medal" { anchor = "left", at = { -14, 0 }, size = { 124, 124 }, sprite = sprite },
    named and w.text "Label" { inset = { 118, 8, 18, 60 }, term = term, align = "left", fontSize = 22 }
      or w.text "Label" { inset = { 118, 10, 18, 10 }, term = term, bold = true, fontSize = 30 },
    -- Which one, set at each unlock.
    named and w.text "Name" { inset = { 118, 42, 18, 10 }, term = "achievements/Other", align = "left", bold = true, fontSize = 28 } or false,
  }
end

return object "Achievements" {
  SteamAchievements {
    AchievementsParent = ref "List Canvas/Achievement List",
    AchievementsUGUIs = each(TYPES, function(type) return ref("//" .. type) end),
    Sprites = each(TYPES, function(type) return medals[type] end),
    popup = ref "//Unlock Popup", popupAll = ref "//All Done Popup", popupImage = ref "//Unlock Popup/Medal",
    popupName = ref "//Unlock Popup/Name",
  },
  AchievementsCall {},
  w.canvas "List Canvas" {
    order = style.order.panel,
    w.dim "Achievement List" {
      active = false, CanvasGroup { alpha = 0 }, SelectableButtonParent {},
      w.panel "Card" {
        size = { 1204, 640 }, at = { 0, -12 }, title = "achievements/Title",
        w.group "Rows" { inset = { 28, 50, 28, 24 }, UIGrid { cell = CELL, spacing = { 10, 9 }, columns = 3 }, each(TYPES, row) },
        w.button "Close List" {
          anchor = "bottom_right", at = { -66, 38 }, size = { 300, 64 }, icon = icons.back, term = "achievements/Back",
          choose = call("/", "AchievementsCall.DoAchievements", false),
        },
      },
    },
  },
  w.canvas "Popup Canvas" {
    order = style.order.popup,
    popup("Unlock Popup", -160, style.cream, "achievements/Unlocked", medals.Other, true),
    popup("All Done Popup", -286, style.yellow, "achievements/AllDone", medals.I_am_Brambok),
  },
}
