-- The credits. In the scene "Credits" they start by themselves; elsewhere call CreditScroller2.StartCredit.
local w, style, icons = require "ui/widgets", require "ui/style", require "ui/icons"
local faces, logo = require "ui/pictures/faces", require "ui/pictures/logo"

local WIDTH = 640
local LIBRARIES = {
  "SDL", "SDL_ttf", "OpenGL ES", "OpenAL Soft", "Bullet", "Recast & Detour", "Lua", "GLM", "{fmt}", "stb",
  "JSON for Modern C++", "zlib", "libmd", "CLI11", "FluidSynth", "abcMIDI", "SoX", "eSpeak NG",
  "MuseScore General", "WenQuanYi Micro Hei",
}
local COLORS = { style.teal, style.pink, style.blue, style.green, style.purple }

local function heading(name, y)
  return w.title(name) { anchor = "top", at = { 0, y }, size = { WIDTH, 90 }, term = "credits/" .. name, color = style.yellow }
end

local function player(animal, i)
  return w.panel(animal) {
    size = { WIDTH, 132 }, rotation = i % 3 - 1, blocksPointer = false,
    w.box "Portrait" {
      anchor = "left", at = { -16, 0 }, size = { 148, 148 }, radius = 74, outline = 5, color = COLORS[i % #COLORS + 1],
      w.picture "Face" { inset = 14, sprite = faces[animal] },
    },
    w.text "Name" { inset = { 160, 16, 24, 62 }, term = "credits/" .. animal, bold = true, fontSize = 38, align = "left" },
    w.text "Role" { inset = { 160, 72, 24, 18 }, term = "credits/" .. animal .. "_Role", fontSize = 25, align = "left" },
  }
end

local supporting = {}
for animal in pairs(faces) do
  if animal ~= "deer" then supporting[#supporting + 1] = animal end
end

local opening = {
  w.group "Opening" { size = { WIDTH, 440 }, w.picture "Logo" { at = { 0, -30 }, size = logo.size, sprite = logo } },
  heading("Cast", 0),
  player("deer", 0),
}

local closing = w.group "Closing" {
  size = { WIDTH, 1240 },
  heading("MadeWith", -30),
  w.panel "Libraries" {
    anchor = "top", at = { 0, -124 }, size = { WIDTH, 488 }, blocksPointer = false,
    w.group "Names" {
      inset = { 20, 24, 20, 24 }, UIGrid { cell = { WIDTH / 2 - 20, 44 }, columns = 2 },
      each(LIBRARIES, function(name, i) return w.text("Library " .. i) { text = name, bold = true } end),
    },
  },
  w.picture "Farewell" { anchor = "bottom", at = { 0, 350 }, size = { 220, 220 }, sprite = faces.deer },
  w.title "Unharmed" { anchor = "bottom", at = { 0, 240 }, size = { WIDTH, 90 }, fontSize = 27, term = "credits/Unharmed" },
  w.title "Thank You" { anchor = "bottom", at = { 0, 150 }, size = { WIDTH, 80 }, term = "credits/ThankYou", color = style.yellow, CanvasGroup {} },
  w.title "Partner Logo" { anchor = "bottom", at = { 0, 60 }, size = { WIDTH, 60 }, text = "VANTOR", fontSize = 32 },
}

return w.canvas "Credits Roll" {
  order = style.order.menu,
  CreditScroller2 {
    speed = 0.022, scrollbar = ref "//Scrollbar", ButtonParent = ref "//End Buttons", title = ref "//Title Card",
    hospitalImage = ref "//Hospital Picture", thankYou = ref "//Thank You", LogoVantor = ref "//Partner Logo", canvasGroup = ref "Screen",
  },
  CreditsSort { targetParent = ref "//Content", startIndex = #opening },
  SceneChanger {},
  w.dim "Screen" {
    color = "#1E143048", CanvasGroup { alpha = 0 },
    w.picture "Hospital Picture" {
      active = false, anchor = "bottom_left", at = { 40, 40 }, size = { 220, 220 }, sprite = require("ui/pictures/medals").The_Trudeer_Show,
    },
    w.scroll "Roll" { bar = false, spacing = 34, items = { opening, each(supporting, player), closing } },
    w.box "Title Card" {
      active = false, color = "#1E1430", radius = 0,
      w.picture "Logo" { at = { 0, 50 }, size = logo.size, sprite = logo },
      w.title "The End" { at = { 0, -130 }, size = { WIDTH, 80 }, term = "credits/TheEnd" },
    },
    w.group "End Buttons" {
      active = false, anchor = "bottom_right", at = { -28, 28 }, size = { 230, 132 },
      CanvasGroup { alpha = 0 }, SelectableButtonParent {}, UIStack { spacing = 14 },
      w.button "Faster" { size = { 230, 58 }, icon = icons.play, term = "credits/Faster", choose = call("/", "CreditScroller2.ChangeSpeed") },
      w.button "To Title" { size = { 230, 58 }, icon = icons.home, term = "credits/ToTitle", choose = call("/", "SceneChanger.Load_ForEvent", "Title") },
    },
  },
}
