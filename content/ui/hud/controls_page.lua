-- The pause menu's list of controls, with one set of keys or buttons for each family of controller.
local icons = require "ui/icons"
local pictures = require "ui/touch_icons"
local style = require "ui/style"
local w = require "ui/widgets"

local ROW = 50
local actions = {
  { "Move", icons.stick }, { "Look", icons.camera }, { "Jump", pictures.jump }, { "Neck", pictures.neck },
  { "Attack", pictures.attack }, { "Stand", pictures.stand }, { "Use", pictures.ride }, { "Menu", icons.pause },
}

local function term(name) return { term = "menu/" .. name, wide = true } end
local function pad(...) return { { term "LeftStick" }, { term "RightStick" }, table.unpack(each({ ... }, function(name) return { name } end)) } end

-- In the order of CTRLType, and each in the order of the actions.
local families = {
  { "KEYBOARD", "Keyboard", {
    { "W", "A", "S", "D" }, { term "RightDrag", "I", "J", "K", "L" }, { "Space" }, { "E" }, { term "LeftClick", "R" }, { "Shift" }, { "F" }, { "Esc" },
  } },
  { "XBOX", "PadAB", pad("A", "LB", "RT", "LT", "Y", "Menu") },
  { "PS4", "PadShapes", pad("×", "L1", "R2", "L2", "△", "Options") },
  { "Switch", "PadBA", pad("B", "L", "ZR", "ZL", "X", "+") },
}

local function line(index) return { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = "top", at = { 0, -60 - ROW * (index - 1) }, size = { 0, ROW - 4 } } end

local function keycap(key, index)
  if type(key) == "table" then return w.keycap("Key " .. index) { size = { 130, 34 }, term = key.term } end
  return w.keycap("Key " .. index) { size = { 24 + 13 * utf8.len(key), 34 }, text = key }
end

local function key_set(family)
  return w.group(family[1]) {
    each(family[3], function(keys, index)
      return w.group(actions[index][1])(with(line(index), { UIStack { horizontal = true, spacing = 5, padding = 10, align = 1 }, each(keys, keycap) }))
    end),
  }
end

local names = {}
for _, family in ipairs(families) do names[family[1]] = ref("../Names/" .. family[2]) end

return w.group "Controls" {
  inset = { 26, 44, 26, 14 },
  ControllerTypeUGUI { UGUIs = each(families, function(family) return ref(family[1]) end) },
  each(actions, function(action, index)
    return w.box(action[1])(with(line(index), {
      radius = 12,
      w.picture "Icon" { anchor = "left", at = { 8, 0 }, size = { 42, 42 }, sprite = action[2] },
      w.text "Label" { anchor = "left", at = { 60, 0 }, size = { 200, 40 }, term = "hud/" .. action[1], align = "left", bold = true, fontSize = 22 },
    }))
  end),
  each(families, key_set),
  -- Never seen: the dropdown takes its words from these, in the current language.
  w.group "Names" {
    CanvasGroup { alpha = 0 },
    each(families, function(family) return w.text(family[2]) { term = "menu/" .. family[2] } end),
  },
  w.picture "Pad" { anchor = "top_left", at = { 8, 2 }, size = { 52, 52 }, sprite = icons.pad },
  w.dropdown "Family" {
    anchor = "top_left", at = { 72, -2 }, size = { 330, 46 }, color = style.white, selectable = true,
    options = each(families, function(family) return family[1] end), changed = call(".", "ControllerDropDown.Change"),
    ControllerDropDown { CTRLTexts = names },
  },
  -- The list shows the family chosen above, whatever is in the player's hands.
  w.text "Family Note" { anchor = "top_left", at = { 414, 0 }, size = { 244, 50 }, term = "menu/FamilyNote", align = "left", fontSize = 16 },
}
