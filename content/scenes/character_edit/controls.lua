-- The editing screen: sliders and buttons on the left, pickers on the right.

local icons, s, style, w = require "ui/icons", require "ui/shapes", require "ui/style", require "ui/widgets"
local face_shapes, pickers = require "scenes/character_edit/face_shapes", require "scenes/character_edit/pickers"

local ROW = 37

local function term(name) return "character_edit/" .. name end
local function act(name, ...) return call("/Editor", "UIControllerDEMO." .. name, ...) end

local dice = s.sprite {
  s.outlined(s.box(0, 0, 68, 68, 14, style.white, { rotation = 12 })),
  s.moved(each({ { 0, 0 }, { -17, 17 }, { 17, -17 }, { 17, 17 }, { -17, -17 } }, function(at) return s.circle(at[1], at[2], 7, style.red) end), 0, 0, 1, 12),
}

local function slider_row(name, y, least, changed)
  return w.group(name .. " Row") {
    anchor = "top", at = { 0, y }, size = { 350, ROW },
    w.text "Label" { anchor = "left", size = { 138, ROW }, term = term(name), align = "left", fontSize = 20, bold = true, wrap = false },
    w.slider(name .. " Slider") { anchor = "right", at = { -10, 0 }, size = { 190, ROW - 3 }, min = least, max = 100, changed = changed },
  }
end

local function color_button(part, x)
  return w.plain_button(part .. " Color") {
    anchor = "top", at = { x, -256 }, size = { 112, 76 }, click = act("Visible" .. part .. "ColorPanel", true),
    w.box(part .. " Swatch") { anchor = "top", at = { 0, -11 }, size = { 76, 28 }, outline = 3 },
    w.text "Label" { anchor = "bottom", at = { 0, 6 }, size = { 98, 30 }, term = term(part .. "Color"), fontSize = 19, bold = true, wrap = false },
  }
end

local function wardrobe_button(entry, place)
  local kind = entry[1]
  return w.plain_button(kind .. " Button") {
    anchor = "top", at = { 120 * ((place - 1) % 3 - 1), -344 - 112 * ((place - 1) // 3) }, size = { 112, 102 }, click = act(kind .. "Panel_Select", true),
    w.picture "Picture" { anchor = "top", at = { 0, -5 }, size = { 66, 66 }, sprite = pickers.picture("male", kind, entry[2]) },
    w.text "Label" { anchor = "bottom", at = { 0, 5 }, size = { 98, 28 }, term = term(kind), fontSize = 19, bold = true, wrap = false },
  }
end

local base_view = w.group "BaseEditPanel" {
  w.plain_button "Gender" {
    anchor = "top", at = { 0, -26 }, size = { 352, 54 }, click = act "ChangeGender",
    each({ { "Male", style.blue }, { "Female", style.pink } }, function(side, i)
      local place = { anchor = i == 1 and "left" or "right", at = { i == 1 and 7 or -7, 0 }, size = { 168, 40 } }
      return {
        w.text(side[1] .. " Off")(with(place, { term = term(side[1]), bold = true, color = style.muted })),
        w.box(side[1] .. " Text")(with(place, { color = side[2], radius = 12, w.title "Label" { term = term(side[1]), fontSize = 25 } })),
      }
    end),
  },
  slider_row("Fat", -94, 0, act "BodyFat"), slider_row("Muscles", -94 - ROW, 0, act "BodyMuscles"),
  slider_row("Thin", -94 - 2 * ROW, 0, act "BodyThin"), slider_row("Slimness", -94 - 2 * ROW, 0, act "BodySlimness"),
  slider_row("BreastSize", -94 - 3 * ROW, 0, act "BodyBreast"),
  w.plain_button "Beard Button" {
    anchor = "top", at = { 0, -97 - 3 * ROW }, size = { 352, 38 }, radius = 14, term = term "Beard", fontSize = 20, click = act("BeardPanel_Select", true),
  },
  color_button("Skin", -120), color_button("Hair", 0), color_button("Eye", 120),
  each({ { "Hair", 2 }, { "Hat", 1 }, { "Accessory", 1 }, { "Shirt", 0 }, { "Pants", 0 }, { "Shoes", 1 } }, wardrobe_button),
}

local index_of = {}
for i, name in ipairs(face_shapes.order) do index_of[name] = i - 1 end

local function face_page(page, number)
  local tab = { anchor = "top", at = { 90 * (number - 2.5), -28 }, size = { 85, 50 }, radius = 14 }
  return {
    w.plain_button(page.name .. " Tab")(with(tab, {
      term = term(page.name), fontSize = 20,
      click = each(face_shapes.pages, function(other) return call("/Controls//" .. other.name .. " Page", "SetActive", other == page) end),
    })),
    w.group(page.name .. " Page") {
      active = number == 1,
      w.box "Current"(with(tab, { color = style.teal, outline = 4, w.title "Label" { inset = 6, term = term(page.name), fontSize = 20, wrap = false } })),
      each(page, function(name, row) return slider_row(name, -58 - 39 * row, -100, act("SetFaceShape", index_of[name])) end),
    },
  }
end

local function view_tab(name, x, action)
  local place = { anchor = "top", pivot = "bottom", at = { x, -12 }, size = { 176, 58 } }
  return w.plain_button(name .. " View")(with(place, { term = term(name), click = act(action) })),
    w.box "Current"(with(place, { color = style.orange, outline = 4, w.title "Label" { term = term(name), fontSize = 28 } }))
end

local body_tab, body_mark = view_tab("Body", -92, "ShowBaseEdit")
local face_tab, face_mark = view_tab("Face", 92, "ShowFaceEdit")

local function tool(name, place, icon, action)
  return w.plain_button(name) {
    anchor = "top_right", at = { -24 - 134 * place, -20 }, size = { 124, 62 }, click = act(action),
    w.picture "Icon" { anchor = "left", at = { 8, 0 }, size = { 38, 38 }, sprite = icon },
    w.text "Label" { inset = { 46, 6, 8, 6 }, term = term(name), fontSize = 19, bold = true, wrap = false },
  }
end

local FITTED = { "Hair", "Shirt", "Pants", "Shoes", "Hat", "Accessory" }

return { object "Controls" {
  AudioSource { "sound/music/juke", group = "BGM", volume = 0.45, loop = true, playOnAwake = true },
  w.canvas "Screen" {
    order = style.order.menu,
    w.box "Hide Panels" { color = style.clear, blocksPointer = true, UIButton { onClick = act "HideAllPanels" } },
    w.title "Heading" { anchor = "top", at = { 0, -14 }, size = { 420, 60 }, term = term "Heading", fontSize = 40, wrap = false },
    w.panel "Card" {
      anchor = "left", at = { 24, -26 }, size = { 392, 590 },
      body_tab, face_tab, with(base_view, { body_mark }),
      w.group "FaceEditPanel" { active = false, face_mark, each(face_shapes.pages, face_page) },
    },
    tool("Random", 2, dice, "Randomize"), tool("Reset", 1, icons.restart, "ClearFromFile"), tool("Voice", 0, icons.speaker, "PlayVoice"),
    w.plain_button "Save And Go" {
      anchor = "bottom_right", at = { -24, 34 }, size = { 392, 72 }, color = "#C9EFA0", icon = icons.play, term = term "SaveAndGo", click = act "SaveAndGo",
    },
    w.plain_button "Save And Fight" {
      anchor = "bottom_right", at = { -24, 118 }, size = { 392, 56 }, icon = icons.burst, term = term "SaveAndFight", click = act "SaveAndFight",
    },
    -- A finger has no way to turn the model, so the hint goes with the prompt.
    w.group "Turn Hint" {
      anchor = "bottom", at = { 0, 8 }, size = { 420, 32 }, CanvasGroup {}, UIStack { horizontal = true, spacing = 10, align = 0.5 },
      w.prompt "Key" { size = { 120, 30 }, keys = "A / D", pad = "menu/RightStick", hides = ref ".." },
      w.title "Label" { size = { 200, 32 }, term = term "Turn", fontSize = 20, align = "left", wrap = false },
    },

    each(FITTED, function(kind)
      return { pickers.presets(kind .. "Panel", "female", kind), pickers.presets(kind .. "Panel_M", "male", kind) }
    end),
    pickers.presets("BeardPanel", "male", "Beard"),
    each({ "Skin", "Eye", "Hair" }, pickers.colors),
    -- Underwear comes in one colour.
    w.group "UnderpantsColorPanel" { active = false },
  },
  prefab "ui/pad_cursor" {},
} }
