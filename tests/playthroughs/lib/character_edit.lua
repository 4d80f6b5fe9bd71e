-- Working the character edit screen, with the mouse or with the pad's cursor.
local edit = {}

function edit.arrive(name)
  wait_until(function() return scene() == name and not find("LoadSceneAcync") end, 10)
  frames(3)
end

function edit.screen() return find("UIControllerDEMO") end
function edit.look() return edit.screen().ccc.CurrentCharacter.setup end

local function point_of(name, share) return screen_point(named(name) or error('"' .. name .. '" is not showing', 3), share) end

-- Each of these presses a control at that share of its rectangle, by default the middle.
function edit.mouse(name, share)
  local at = point_of(name, share)
  for _, down in ipairs { false, true, false } do
    pointer(at.x, at.y, down)
    frames(2)
  end
end

function edit.press(button)
  pad(button, 1)
  frames(3)
  pad(button, 0)
  frames(2)
end

function edit.pad(name, share)
  local goal, cursor = point_of(name, share), edit.screen().cursorController.object
  local function lean(gap) return math.abs(gap) < 4 and 0 or math.max(-1, math.min(1, gap / 60 + (gap > 0 and 0.3 or -0.3))) end
  wait_until(function()
    local at = screen_point(cursor, cursor:get("UIRect").pivot)
    local x, y = lean(goal.x - at.x), lean(goal.y - at.y)
    pad("leftx", x)
    pad("lefty", -y)
    return x == 0 and y == 0
  end, 8)
  edit.press("a")
end

-- Makes a plump woman with a long nose, green skin, a jumper and a crown, and gives her record.
function edit.make_somebody(use)
  use("Gender")
  use("Fat Slider", { 0.8, 0.5 })
  use("Shirt Button")
  use("Shirt 8")
  use("Hat Button")
  use("Hat 4")
  use("Skin Color")
  use("Palette", { 0.625, 0.55 })
  use("Face View")
  use("Nose Tab")
  use("Nose_Length Slider", { 0.9, 0.5 })

  local look = edit.look()
  assert(edit.screen().ccc.IsFemale and look.TShirt == 8 and look.Hat == 4)
  assert(math.abs(look.Fat - 80) < 5 and math.abs(look.Nose_Length - 80) < 8, "the sliders do not shape the body")
  assert(look.SkinColor[2] > 0.7 and look.SkinColor[1] < 0.4 and look.SkinColor[4] == 1, "the skin is not green")
  return look
end

return edit
