-- The editor's own rules, and a sheet of twelve random people.
local edit = require "lib/character_edit"
local use = edit.mouse

launch { scene = "Character Edit", seed = 3 }
frames(2)
tap("1")
local screen = edit.screen()
local function view() return find("CameraBrain").current.object.name end

assert(named "Beard Button" and named "Thin Row" and not named "BreastSize Row" and not named "Slimness Row")
use("Beard Button")
assert(named "BeardPanel" and view() == "Near View")
use("Hair Button")
wait(0.5)
screenshot("hair")
use("Pants Button")
assert(named "PantsPanel_M" and not named "HairPanel_M" and view() == "Far View")
use("Hide Panels")
assert(not named "PantsPanel_M")

-- Every face slider moves the shape that it is labelled with.
use("Face View")
for _, page in ipairs { "Head", "Eyes", "Nose", "Mouth" } do
  use(page .. " Tab")
  for _, row in ipairs(named(page .. " Page").children) do
    local shape = row.name:match("(.*) Row")
    if shape then
      use(shape .. " Slider", { 0.75, 0.5 })
      assert(math.abs(named("HeadMesh"):get("MeshRenderer").blendShapes[shape] - 50) < 2, shape)
    end
  end
end
use("Random")
screenshot("face")
assert(view() == "Near View" and screen.thinSlider.value == edit.look().Thin and screen.slimnessSlider.value == edit.look().Slimness)

-- There and back again, neither sliders nor body keep their shape.
use("Body View")
use("Gender")
assert(named "BreastSize Row" and named "Slimness Row" and not named "Beard Button" and screen.fatSlider.value == 0)
use("Gender")
assert(edit.look().Fat == 0 and edit.look().Nose_Size == 0 and edit.look().TShirt >= 0)
use("Reset")
assert(edit.look().TShirt == -1 and edit.look().Hair == 0)

-- Beyond the palette's corner, the colour is that of the corner.
use("Eye Color")
use("Palette", { 0.99, 0.01 })
local corner = find("ColorPicker").foundColor
use("Palette")
pointer(5000, -5000, false)
frames(2)
for key, value in pairs(find("ColorPicker").foundColor) do assert(value == corner[key]) end
screenshot("palette")

key("D", true)
wait(0.5)
key("D", false)
assert(math.abs(screen.Charactor.rotation.y - 50) < 4)

local people, outfits = {}, {}
for i = 1, 12 do
  people[i] = spawn("prefabs/people/person", { x = 100 + 5 * i, y = 0, z = 0 })
  screen.ccc = people[i]:get("CharacterCustomController")
  screen.ccc.IsFemale = i % 2 == 0
  frames(1)
  use("Random")
  local look = edit.look()
  local outfit = table.concat({ i % 2, look.Hair, look.Hat, look.TShirt, look.Pants, look.Shoes }, " ")
  assert(not outfits[outfit])
  outfits[outfit] = true
end
contact_sheet(people, "random_people", { views = { { 15, 6 } }, size = { 250, 420 }, columns = 6 })
quit()

launch { scene = "Empty" }
find("SaveDataManager"):Save("ReachedSpace", true)
quit()
launch { scene = "Character Edit" }
frames(2)
assert(named "Save And Fight")
