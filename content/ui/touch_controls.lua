-- The touch stick and buttons. The canvas is always 720 units high, and the buttons hang from its bottom
-- right corner, so they fall under the same thumb on every shape of screen.
local c = require "ui/style"
local s = require "ui/shapes"
local w = require "ui/widgets"
local icons = require "ui/touch_icons"

-- Idle, the game shows through the disc; pressed, it lights up.
local function pictures(icon, color)
  local rim = { outline = 2.5, outlineColor = "#FFF6DFD0" }
  return {
    s.sprite { s.circle(0, 0, 46, color .. "B8", rim), s.moved(icon, 0, 0, 0.72) },
    s.sprite { s.circle(0, 0, 46, c.yellow, { outline = 3.5, outlineColor = c.white }), s.moved(icon, 0, 0, 0.66) },
  }
end

-- Each thumb position has a colour of its own, whatever stands there.
local places = {
  jump = { at = { -122, 122 }, size = 152, color = c.blue },
  attack = { at = { -288, 98 }, size = 128, color = c.red },
  dash = { at = { -100, 284 }, size = 118, color = c.purple },
  neck = { at = { -252, 250 }, size = 128, color = c.green },
  action = { at = { -428, 84 }, size = 112, color = c.orange },
  greet = { at = { -284, 392 }, size = 84, color = c.teal },
  befriend = { at = { -184, 402 }, size = 84, color = c.teal },
  dance = { at = { -84, 412 }, size = 84, color = c.teal },
}

local manager = { overlay = ref ".", Stick = ref "Stick", Button_ActionIcon = ref "Action" }

-- The pictures that the manager swaps in.
local swaps = {
  Ride = { icons.ride, "action" }, Gun = { icons.gun, "action" }, Go = { icons.go, "action" },
  Bread = { icons.bread, "action" }, Treasure = { icons.treasure, "action" }, Key = { icons.key, "action" },
  Dash = { icons.stand, "dash" }, Dash_Robo = { icons.robo, "dash" }, Fly = { icons.fly, "neck" },
  Attack = { icons.attack, "attack" }, Fire = { icons.fire, "attack" },
}
for name, swap in pairs(swaps) do
  for index, sprite in ipairs(pictures(swap[1], places[swap[2]].color)) do
    manager["sprite_" .. name .. "_" .. index] = sprite
  end
end

local function button(kind, name, place, icon, target)
  local where = places[place]
  local idle, pressed = table.unpack(pictures(icon, where.color))
  manager["Button_" .. name] = ref(name)
  return w.picture(name) {
    anchor = "bottom_right", pivot = "center", at = where.at, size = { where.size, where.size },
    kind { target = target, image = ref ".", idleSprite = idle, pressedSprite = pressed },
  }
end

local buttons = {
  button(TouchButton, "Jump", "jump", icons.jump, "Action1"),
  button(TouchButton, "Jump_Ragdoll", "jump", icons.get_up, "Action1"),
  button(TouchToggle, "Attack", "attack", icons.attack, "RightTrigger"),
  button(TouchToggle, "Dash", "dash", icons.stand, "LeftTrigger"),
  button(TouchToggle, "Grab", "dash", icons.grab, "LeftTrigger"),
  button(TouchToggle, "Neck", "neck", icons.neck, "LeftBumper"),
  button(TouchButton, "Neck_Bread", "neck", icons.unbread, "LeftBumper"),
  button(TouchButton, "Action", "action", icons.ride, "Action4"),
  button(TouchButton, "Fly", "neck", icons.fly, "LeftBumper"),
  button(TouchButton, "GoUp", "dash", icons.up, "Action1"),
  button(TouchButton, "GoDown", "jump", icons.down, "LeftTrigger"),
  button(TouchButton, "Left", "greet", icons.greet, "DPadLeft"),
  button(TouchButton, "Up", "befriend", icons.befriend, "DPadUp"),
  button(TouchButton, "Right", "dance", icons.dance, "DPadRight"),
}

local ring = s.sprite {
  s.circle(0, 0, 47, "#2B1A1560", { outline = 2.5, outlineColor = "#FFF6DFD0" }),
  each(4, function(i) return s.moved({ s.polygon({ 34, 6, 41, 0, 34, -6 }, "#FFF6DFD0") }, 0, 0, 1, 90 * i) end),
}
local knob = s.sprite { s.circle(0, 0, 44, c.cream, { bottomColor = c.tan, outline = 5 }), s.circle(0, 0, 26, c.sand) }

return w.canvas "Touch Controls" {
  order = c.order.touch, match = 1,
  TouchOverlay { canvas = ref "." },
  TouchButtonManager(manager),
  w.group "Stick" {
    anchor = "bottom_left", size = { 440, 400 },
    TouchStick { ring = ref "Ring", knob = ref "Ring/Knob" },
    w.picture "Ring" {
      anchor = "bottom_left", pivot = "center", size = { 144, 144 }, sprite = ring,
      w.picture "Knob" { size = { 78, 78 }, sprite = knob },
    },
  },
  buttons,
}
