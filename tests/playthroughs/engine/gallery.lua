-- The pixels themselves show light, shadow, skinning, blend shapes and the rest, on any shape of screen.
local function at(x, y, z) return { x = x, y = y, z = z } end
local function brightness(color) return color.r + color.g + color.b end

-- The colour at each named point of the world.
local function look(points)
  local names, places, seen = {}, {}, {}
  for name, point in pairs(points) do
    local screen = find("Camera"):WorldToScreenPoint(point)
    names[#names + 1], places[#places + 1] = name, { screen.x, screen.y }
  end
  for index, color in ipairs(colors_at(places)) do seen[names[index]] = color end
  return seen
end

local function is_yellow(color) return color.r > 170 and color.g > 140 and color.b < 120 end

local function points()
  return {
    sky = at(30, 60, 200), sea = at(16, -0.5, 13), lawn = at(0, 0, -4), shade = at(-0.1, 0, -1.7), blob = at(-1.5, 0, -3.5),
    matte = at(0.6, 0.7, -2.5), neon = at(3.4, 1.1, -2.2), window = at(-12, 4.8, 7.5), beam = at(-3.5, 4.5, 4),
    head = named("Posed/Coil/Throat/Head").position, portrait = at(4.8, 3.9, 1),
  }
end

for _, size in ipairs { { 1280, 720 }, { 2400, 1080 }, { 1024, 768 } } do
  launch { scene = "Gallery", size = size }
  wait(1)
  local shot = screenshot("gallery_" .. size[1])
  assert(shot.width == size[1] and shot.height == size[2] and shot.colors > 200)

  local day = look(points())
  assert(day.sky.b > 200 and day.sea.b > day.sea.r + 40, "sky and sea are blue")
  assert(day.lawn.g > day.lawn.r + 30 and day.matte.r > day.matte.g + 80, "things have their colours")
  assert(brightness(day.shade) < brightness(day.lawn) * 0.87, "the ball casts a shadow")
  assert(brightness(day.blob) < brightness(day.lawn) * 0.87, "the blob lies on the ground")
  assert(is_yellow(day.head), "the skin follows its bones")
  assert(day.beam.r > 230 and day.beam.g < 130, "the line is drawn")
  assert(day.portrait.r > 230 and day.portrait.b < 170, "a photograph serves as a texture")
  assert(stats().draw_calls < 35, "hundreds of trees take a few calls")
end

local day = look(points())
named("Night"):get("Lighting").enabled = true
local night = look(points())
screenshot("gallery_night")
assert(brightness(night.lawn) < brightness(day.lawn) / 2 and brightness(night.sky) < 300)
assert(night.window.r > 200 and day.window.r < 170, "windows light up")
assert(night.neon.r > 220, "what glows stays bright")
named("Night"):get("Lighting").enabled = false

local serpent = named("Resting"):get("MeshRenderer")
local beside_head = { point = at(-4.4, 1.85, -0.1) }
assert(not is_yellow(look(beside_head).point))
serpent:SetBlendShapeWeight("Swell", 100)
assert(is_yellow(look(beside_head).point), "the head swells")

find("Camera").viewport = { 0.5, 0, 0.5, 1 }
assert(is_yellow(look(points()).head) and brightness(colors_at { { 100, 400 } }[1]) == 0, "a viewport leaves black bars")

assert(contact_sheet("models/serpent", "serpent").colors > 60)

launch { scene = "Gallery With Widgets" }
wait(1)
assert(screenshot("gallery_with_widgets").colors > 200)
click(named "Button")
assert(named("Note"):get("UIText").text == "clicked")
