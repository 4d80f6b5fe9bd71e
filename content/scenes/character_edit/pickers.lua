-- The panels that open on the right: a page of pictures for each kind of preset, and the palettes.

local P, s, style, w = require "lib/palette", require "ui/shapes", require "ui/style", require "ui/widgets"
local icons, bodies = require "ui/icons", require "models/people/wardrobe"

local WIDTH, CELL = 392, 88

-- What is photographed with a preset, and how.
local HEAD = { parts = { "Head" }, focus = { 0, 1.55, 0 }, halfHeight = 0.36 }
local SITTINGS = {
  Hair = HEAD, Beard = with(HEAD, { focus = { 0, 1.44, 0 }, halfHeight = 0.31 }), Hat = with(HEAD, { focus = { 0, 1.66, 0 }, halfHeight = 0.43 }),
  Accessory = { parts = { "Head", "Chest", "Stomach" }, focus = { 0, 1.42, 0 }, halfHeight = 0.38 },
  Shirt = { parts = {}, focus = { 0, 0.99, 0 }, halfHeight = 0.36 }, Pants = { parts = {}, focus = { 0, 0.48, 0 }, halfHeight = 0.44 },
  Shoes = { parts = {}, focus = { 0, 0.08, 0.06 }, halfHeight = 0.22, pitch = 25 },
}
local WORN_LOW = { backpack = { yaw = 130 }, swim_ring = {} }

local pickers = {}

-- A sprite of the preset with that index.
function pickers.picture(sex, kind, index)
  local body, sitting = bodies[sex], SITTINGS[kind]
  local name = body.names[kind][index + 1]
  if WORN_LOW[name] then sitting = with(with(sitting, { focus = { 0, 1.05, 0 }, halfHeight = 0.46 }), WORN_LOW[name]) end
  local meshes = with(each(sitting.parts, function(part) return body.parts[part] end), { body.wardrobe.presets[kind][index + 1].model })
  local subject = object "Sitter" {
    each(meshes, function(mesh, i) return object("Mesh" .. i) { MeshRenderer { mesh = mesh, materials = { "materials/body" } } } end),
  }
  return s.sprite { photo = { prefab = subject, focus = sitting.focus, halfHeight = sitting.halfHeight, yaw = sitting.yaw or 24, pitch = sitting.pitch or 6 } }
end

local function panel(name, term, height, contents)
  return w.panel(name) {
    active = false, anchor = "top_right", at = { -24, -122 }, size = { WIDTH, height }, title = "character_edit/" .. term, titleSize = { 240, 54 },
    w.plain_button "Close" {
      anchor = "top_right", at = { 8, 18 }, size = { 50, 50 }, icon = icons.close, click = call("/Editor", "UIControllerDEMO.HideAllPanels"),
    },
    contents,
  }
end

function pickers.presets(name, sex, kind)
  local count = #bodies[sex].names[kind] + 1
  return panel(name, kind, 64 + CELL * math.ceil(count / 4), each(count, function(i)
    local index = i - 2
    return w.plain_button(index < 0 and "No " .. kind or kind .. " " .. index) {
      anchor = "top", at = { CELL * ((i - 1) % 4 - 1.5), -44 - CELL * ((i - 1) // 4) }, size = { CELL - 7, CELL - 9 }, radius = 14, color = "#DDF0F4",
      click = call("/Editor", "UIControllerDEMO." .. kind .. "Change_Event", index),
      index < 0 and w.text "Label" { inset = 8, term = "character_edit/None", bold = true, color = style.muted }
        or w.picture "Picture" { size = { CELL - 18, CELL - 18 }, sprite = pickers.picture(sex, kind, index) },
    }
  end))
end

-- Three columns of natural colours, greys, and then the rainbow; each runs from light to dark.
local HUES = { "#E9B48C", "#BC7A4C", "#E0B25A", "#8E8C94", "#E5423A", "#F58A2A", "#F8D53C", "#62B84C", "#2FB8AC", "#3E86E0", "#8B5CD6", "#F06AAE" }
local SHADES = { 0.8, 0.6, 0.4, 0.2, 0, -0.18, -0.36, -0.54, -0.72, -0.88 }

local palette = s.sprite { size = { 120, 100 }, each(HUES, function(hue, column)
  return each(SHADES, function(shade, row)
    local color = shade >= 0 and P.lighter(hue, shade) or P.mix(hue, "#1C1216", -shade)
    -- Each overlaps the ones still to come, so that no seam shows.
    return s.box(10 * column - 64, 54 - 10 * row, 12.4, 12.4, 0, color)
  end)
end) }

local ring = s.sprite { s.circle(0, 0, 40, style.white, { outline = 9 }), s.circle(0, 0, 26, style.white, { erase = true }) }

function pickers.colors(part)
  return panel(part .. "ColorPanel", part .. "Color", 410, {
    w.box "Frame" { anchor = "top", at = { 0, -44 }, size = { 346, 290 }, radius = 8, color = style.ink },
    w.picture "Palette" {
      anchor = "top", at = { 0, -49 }, size = { 336, 280 }, sprite = palette, blocksPointer = true,
      ColorPicker { mainImage = ref ".", pickerIcon = ref "Ring", colorPreview = ref "../Preview", UIControllerDEMO = ref "/Editor",
        pressed = call(".", "ColorPicker.CursorPick" .. part) },
      w.picture "Ring" { size = { 36, 36 }, sprite = ring },
    },
    w.box "Preview" { anchor = "bottom", at = { 0, 22 }, size = { 200, 40 }, outline = 4 },
  })
end

return pickers
