-- The game's widgets. Each is written `w.kind "Name" { options, extra components and children... }`.
-- docs/ui.md lists the options.
local style = require "ui/style"
local icons = require "ui/icons"

local w = {}

local anchors = {
  center = { 0.5, 0.5 }, left = { 0, 0.5 }, right = { 1, 0.5 }, top = { 0.5, 1 }, bottom = { 0.5, 0 },
  top_left = { 0, 1 }, top_right = { 1, 1 }, bottom_left = { 0, 0 }, bottom_right = { 1, 0 },
}

local function point(value)
  if type(value) ~= "string" then return value end
  return anchors[value] or error('unknown anchor "' .. value .. '"')
end

local function either(value, fallback)
  if value == nil then return fallback end
  return value
end

-- With a size it hangs from its anchor; without one it fills its parent, less `inset` (left, top, right, bottom).
local function placement(o)
  local x, y = table.unpack(o.at or { 0, 0 })
  if o.size then
    local anchor = point(o.anchor or "center")
    local rect = { size = o.size, anchorMin = o.anchorMin or anchor, anchorMax = o.anchorMax or anchor }
    return { x, y, 0 }, with(rect, { pivot = point(o.pivot) or anchor })
  end
  local inset = o.inset or 0
  local left, top, right, bottom = table.unpack(type(inset) == "table" and inset or { inset, inset, inset, inset })
  return { x + (left - right) / 2, y + (bottom - top) / 2, 0 },
    { size = { -left - right, -top - bottom }, anchorMin = o.anchorMin or 0, anchorMax = o.anchorMax or 1 }
end

-- Makes a widget from `parts(options)`, which gives its components and children.
function w.define(defaults, parts)
  return function(name)
    return function(given)
      local o = with(defaults, given)
      if given.inset then o.size = nil end
      local at, rect = placement(o)
      return object(name) {
        at = at, active = o.active, scale = o.scale, rotation = o.rotation and { 0, 0, o.rotation },
        UIRect(rect), parts(o), table.unpack(o),
      }
    end
  end
end

function w.canvas(name)
  return function(o)
    return object(name) {
      active = o.active, Canvas { order = o.order, referenceSize = o.referenceSize, match = o.match }, table.unpack(o),
    }
  end
end

w.group = w.define({}, function() return {} end)

-- A plain rounded rectangle.
w.box = w.define({ color = style.sand, radius = style.radius, outlineColor = style.ink }, function(o)
  return UIImage { color = o.color, radius = o.radius, outline = o.outline, outlineColor = o.outlineColor,
    shade = o.shade, fill = o.fill, fillAmount = o.fillAmount, blocksPointer = o.blocksPointer }
end)

local function card(o, drop)
  return UIImage { color = o.color, shade = "#F6EADA", radius = o.radius, outline = o.outline or style.line,
    outlineColor = style.ink, shadow = { 0, -drop }, shadowColor = style.shadow, blocksPointer = o.blocksPointer }
end

-- Covers the game behind a panel, and stops the pointer.
w.dim = w.define({ color = style.dim }, function(o) return UIImage { color = o.color, blocksPointer = true } end)

w.picture = w.define({}, function(o)
  return UIImage { sprite = o.sprite, color = o.color, keepAspect = o.keepAspect, fill = o.fill,
    fillAmount = o.fillAmount, blocksPointer = o.blocksPointer }
end)

local function label(o)
  return {
    UIText { text = o.text, size = o.fontSize, color = o.color, align = point(o.align), bold = o.bold, wrap = o.wrap,
      shrink = o.shrink, outline = o.outline, outlineColor = o.outlineColor or style.ink, shadow = o.shadow },
    o.term and Localize { term = o.term } or false,
  }
end

w.text = w.define({ fontSize = style.text.body, color = style.ink }, label)

-- Bold and outlined, so that it reads on anything.
w.title = w.define({ fontSize = style.text.title, color = style.white, bold = true }, function(o)
  return label(with({ outline = math.max(o.fontSize / 10, 2.5), shadow = { 0, -o.fontSize / 14 } }, o))
end)

-- A card. `title` (a term) or `titleText` puts a ribbon, "Heading", across its top edge.
w.panel = w.define({ color = style.cream, radius = 28, outline = 5, blocksPointer = true }, function(o)
  local size = o.titleSize or { 340, 68 }
  return {
    card(o, 8),
    (o.title or o.titleText) and w.group "Heading" {
      anchor = "top", pivot = "center", size = size, rotation = 1.5,
      card({ color = o.titleColor or style.orange, radius = size[2] * 0.3 }, 5),
      w.title "Label" { inset = { 16, 4, 16, 6 }, term = o.title, text = o.titleText, fontSize = size[2] * 0.56, wrap = false },
    } or false,
  }
end)

-- What shows behind the current button or row.
w.focus = w.define({ active = false, radius = style.radius, inset = -3, arrow = 40 }, function(o)
  return {
    w.box "Glow" { inset = -4, radius = o.radius + 7, color = style.white },
    w.box "Face" { radius = o.radius + 3, color = style.yellow, shade = "#FFDDB0", outline = style.line },
    o.arrow and w.picture "Arrow" {
      anchor = "left", pivot = "center", at = { -o.arrow * 0.15, 0 }, size = { o.arrow, o.arrow }, sprite = icons.pointer,
      UIPulse { amount = 0.12 },
    },
  }
end)

local function button_face(o)
  local height = o.size and o.size[2] or 64
  local worded = o.term or o.text
  local icon = height * 0.68
  return {
    o.icon and w.picture "Icon" {
      anchor = worded and "left" or "center", at = { worded and height * 0.3 or 0, 0 }, size = { icon, icon }, sprite = o.icon,
    } or false,
    worded and w.text "Label" {
      inset = { o.icon and height * 1.05 or 12, 5, o.icon and height * 0.3 or 12, 5 }, term = o.term, text = o.text, bold = true,
      fontSize = o.fontSize or math.min(style.text.button, height * 0.46), color = o.textColor,
    } or false,
  }
end

local button_defaults = { size = { 320, 64 }, color = style.white, radius = style.radius, blocksPointer = true }

-- For the pointer alone: `click` is a call or a list of them.
w.plain_button = w.define(button_defaults, function(o)
  return { card(o, 5), UIButton { face = ref ".", onClick = o.click }, button_face(o) }
end)

-- A menu's button, for keys, pad and pointer: `choose` is a call or a list; up, down, left and right are its steps.
w.button = w.define(button_defaults, function(o)
  return {
    card(o, 5), UIButton { face = ref ".", enabled = o.plain },
    SelectableButton { selectedMark = ref "Mark", ChoosedEvent = o.choose,
      nextUp = o.up, nextDown = o.down, nextLeft = o.left, nextRight = o.right },
    w.focus "Mark" { radius = o.radius, arrow = o.arrow }, button_face(o),
  }
end)

-- The look of a toggle. Its child "On" is the mark.
w.switch = w.define({ size = { 68, 36 } }, function(o)
  local height = o.size[2]
  local function side(color, anchor)
    return {
      UIImage { color = color, radius = height, outline = 3, outlineColor = style.ink, blocksPointer = true },
      w.box "Knob" { anchor = anchor, size = { height, height }, radius = height, color = style.white, outline = 3 },
    }
  end
  return { side(style.tan, "left"), w.group "On" { side(style.green, "right") } }
end)

w.toggle = w.define({ size = { 68, 36 } }, function(o)
  return { UIToggle { isOn = o.on, mark = ref "Switch/On", onValueChanged = o.changed }, w.switch "Switch" { size = o.size } }
end)

w.slider = w.define({ size = { 240, 36 }, color = style.teal }, function(o)
  local height = o.size[2]
  local track = { inset = { -4, height * 0.26, -4, height * 0.26 }, outline = 3 }
  return {
    UIImage { color = style.clear, blocksPointer = true },
    UISlider { value = o.value, minValue = o.min, maxValue = o.max, wholeNumbers = o.whole, onValueChanged = o.changed,
      fill = ref "Fill", handle = ref "Handle", face = ref "Handle" },
    w.box "Track"(with(track, { color = style.tan })),
    w.box "Fill"(with(track, { color = o.color })),
    w.box "Handle" { size = { height * 0.8, height * 0.8 }, radius = height, color = style.white, outline = 3, blocksPointer = true },
  }
end)

-- `items` go in "View/Content", which `layout` (a column unless given) arranges and sizes.
w.scroll = w.define({}, function(o)
  local bar = either(o.bar, true)
  return {
    w.box "View" {
      inset = { 0, 0, bar and 26 or 0, 0 }, color = style.clear, blocksPointer = true,
      UIScrollView { content = ref "Content", scrollbar = ref "../Scrollbar" },
      w.group "Content" {
        anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = "top", size = { 0, 0 },
        o.layout or UIStack { spacing = o.spacing or 10, padding = 10, fit = true }, o.items,
      },
    },
    w.group "Scrollbar" {
      active = bar, anchorMin = { 1, 0 }, anchorMax = { 1, 1 }, pivot = "right", size = { 20, -64 },
      UIScrollbar { value = 1, vertical = true, handle = ref "Handle", face = ref "Handle" },
      w.box "Track" { inset = { 4, -28, 4, -28 }, color = style.tan, blocksPointer = true },
      w.box "Handle" { size = { 20, 60 }, color = style.orange, outline = 3, blocksPointer = true },
    },
  }
end)

-- Its list opens downward, over whatever comes before the dropdown on the canvas. With `selectable` it is also one
-- of its menu's buttons, which keys and pad step through the options.
w.dropdown = w.define({ size = { 260, 48 }, color = style.white, radius = 14, blocksPointer = true }, function(o)
  local height = o.size[2]
  return {
    card(o, 3),
    UIDropdown { options = o.options, value = o.value, onValueChanged = o.changed, face = ref ".",
      caption = ref "Caption", list = ref "List", item = ref "List/Items/Item" },
    o.selectable and SelectableDropdown { selectedMark = ref "Mark" } or false,
    o.selectable and w.focus "Mark" { radius = o.radius } or false,
    w.text "Caption" { inset = { 14, 4, height, 4 }, bold = true, align = "left", fontSize = height * 0.46 },
    w.picture "Arrow" { anchor = "right", at = { -10, 0 }, size = { height * 0.55, height * 0.55 }, sprite = icons.down },
    w.group "List" {
      active = false,
      w.box "Outside" { size = { 9000, 9000 }, color = style.clear, blocksPointer = true },
      w.panel "Items" {
        anchor = "bottom", pivot = "top", at = { 0, -4 }, size = o.size, radius = 14, outline = 4,
        UIStack { spacing = 4, padding = 9, fit = true },
        w.box "Item" {
          active = false, size = { o.size[1] - 18, height - 8 }, radius = 10, blocksPointer = true,
          UIButton { face = ref "." }, w.text "Label" { inset = 4, fontSize = height * 0.44 },
        },
      },
    },
  }
end)

w.field = w.define({ size = { 200, 48 } }, function(o)
  return {
    UIImage { color = style.white, radius = 10, outline = 3, outlineColor = style.ink, blocksPointer = true },
    UITextField { text = o.text, label = ref "Label", face = ref ".", characterLimit = o.limit, digitsOnly = o.digits,
      onValueChanged = o.changed, onEndEdit = o.ended },
    w.text "Label" { inset = { 12, 4, 12, 4 }, align = "left", wrap = false },
  }
end)

w.bar = w.define({ size = { 300, 30 }, color = style.green }, function(o)
  return {
    UIImage { color = style.ink, radius = 100, shadow = { 0, -3 }, shadowColor = style.shadow },
    UIBar { valueMax = o.max, valueCurrent = o.value or o.max, fill = ref "Fill", trail = ref "Trail" },
    w.box "Trail" { inset = 4, radius = 100, color = style.white, fillAmount = 0 },
    w.box "Fill" { inset = 4, radius = 100, color = o.color, shade = "#C8C8C8" },
  }
end)

local function cap(o)
  return {
    UIImage { color = o.color, shade = "#E4DCD2", radius = o.radius, outline = 3, outlineColor = style.ink,
      shadow = { 0, -3 }, shadowColor = style.ink },
    w.text "Label" { inset = { 6, 2, 6, 2 }, text = o.text, term = o.term, bold = true, wrap = false, fontSize = o.size[2] * 0.52 },
  }
end

-- A key or a pad's button, by its name.
w.keycap = w.define({ size = { 64, 34 }, color = style.white, radius = 9 }, cap)

-- Whichever key or button works `action` just now; without one, `keys` on a keyboard and the term `pad` on a pad.
-- On a touch screen it hides itself, or the canvas group `hides`.
w.prompt = w.define({ size = { 64, 34 }, color = style.white, radius = 9 }, function(o)
  return {
    cap(o), CanvasGroup {},
    InputPrompt {
      action = o.action, keys = o.keys, pad = o.pad, label = ref "Label", group = o.hides or ref ".", hidesWhilePaused = o.in_play,
    },
  }
end)

return w
