-- Every widget answers the real pointer, whatever the shape of the screen.
local function get(name, kind) return named(name):get(kind) end

local function drag(object, from, to)
  from, to = screen_point(object, from), screen_point(object, to)
  for step = 0, 4 do
    pointer(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4, true)
    frames(1)
  end
  pointer(to.x, to.y, false)
  frames(1)
end

for _, size in ipairs { { 1280, 720 }, { 2400, 1080 }, { 1024, 768 } } do
  launch { scene = "Widgets", size = size }
  frames(2)
  screenshot("widgets_" .. size[1])
  local note = get("Note", "UIText")
  assert(get("Shrunk", "UIText").shownSize < 20)

  click(named "Button")
  assert(note.text == "clicked")
  finger_tap(named "Toggle")
  assert(not get("Toggle", "UIToggle").isOn)
  drag(named "Slider", { 0.1, 0.5 }, { 0.8, -3 })
  assert(math.abs(get("Slider", "UISlider").value - 9) < 0.1, "a slider keeps a drag that strays")

  click(named "Row 6")
  assert(note.text == "clicked", "a row outside the view cannot be clicked")
  drag(named "Row 4", { 0.5, 0.5 }, { 0.5, 4 })
  assert(get("View", "UIScrollView").position < 0.8 and note.text == "clicked", "dragging scrolls without a click")
  click(named "Row 6")
  assert(note.text == "row 6")

  click(named "Dropdown")
  screenshot("dropdown_" .. size[1])
  click(named "Option 1")
  assert(get("Dropdown", "UIDropdown").value == 1 and get("Caption", "UIText").text == "キリン")

  click(named "Field")
  tap("Backspace")
  frames(2)
  click(named "Button")
  assert(get("Field", "UITextField").text == "1" and not get("Field", "UITextField").editing)
  quit()
end
