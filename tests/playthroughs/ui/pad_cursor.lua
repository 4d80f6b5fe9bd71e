-- The left stick's cursor clicks and drags what a mouse can, and gives way to the mouse.
launch { scene = "Widgets" }
frames(2)
local cursor = spawn("ui/pad_cursor", { 0, 0, 0 }).children[1]:get("UIRect")
frames(2)

local function hold(control, value, count)
  pad(control, value) frames(count)
  pad(control, 0) frames(2)
end
local function move_mouse_to(name)
  local point = screen_point(named(name))
  pointer(point.x, point.y, false)
  frames(2)
  assert(math.abs(cursor.screenPosition.x - point.x) < 1 and math.abs(cursor.screenPosition.y - point.y) < 1)
end

move_mouse_to("Button")
hold("a", 1, 2)
assert(named("Note"):get("UIText").text == "clicked")

move_mouse_to("Slider")
pad("a", 1)
hold("leftx", 1, 8)
pad("a", 0)
assert(named("Slider"):get("UISlider").value > 8, "holding the button drags")

hold("leftx", -1, 90)
assert(math.abs(cursor.screenPosition.x) < 1, "it stops at the edge")
