-- What the HUD shows stays readable: nothing that comes up lies over the disaster level and the count of
-- enemies, and no label over something in the world is shown over a panel.
local zones, extras = require "lib/zones", require "lib/extras"

local function rect(o)
  local low, high = screen_point(o, { x = 0, y = 0 }), screen_point(o, { x = 1, y = 1 })
  return { left = math.min(low.x, high.x), right = math.max(low.x, high.x), bottom = math.min(low.y, high.y), top = math.max(low.y, high.y) }
end

local function overlaps(a, b)
  return a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top
end

local function clear_of_the_count(name)
  local counter = named("Enemy Count")
  for _, panel in ipairs { counter, named("ThirilLevel") } do
    assert(not overlaps(rect(named(name)), rect(panel)), name .. " covers " .. panel.name)
  end
end

extras.launch()
zones.enter("DLC_Skin_Bear")
tap("F") wait(0.6)
assert(named("Locked"), "the bear's stall says nothing of its lock")
clear_of_the_count("DLC_Skin_Bear Text")
screenshot("locked_stall")

extras.walk_to_box("DLC_KoalaBeam")
tap("F") wait(0.6)
clear_of_the_count("DLC_KoalaBeam Text")

-- The numbers and bars over what the deer butts stay out of the HUD's panels, however the camera turns.
local deer = require "lib/deer"
find("ThrillManager").maxLevel = "A"
local tower = named("ClockTower")
local at, ahead = tower.position, tower.forward
deer.place(at.x + ahead.x * 5, at.z + ahead.z * 5, math.deg(math.atan(-ahead.x, -ahead.z)), 0.2)
wait(0.5)
local panels = {}
for _, keeper in ipairs(all("KeepLabelsOff")) do panels[#panels + 1] = keeper.object end
local over_a_panel, shown_over_a_panel, swelled_over_words = 0, {}, false
local badge, caption = named("Thrill Back"), named("Caption")
key("R", true)
for frame = 1, 360 do
  pad("rightx", 1)
  pad("righty", math.sin(frame / 20))
  frames(1)
  swelled_over_words = swelled_over_words or (badge.scale.x > 1.05 and overlaps(rect(badge), rect(caption)))
  for _, label in ipairs(all("UIFollowObject")) do
    for _, panel in ipairs(panels) do
      if panel.active and overlaps(rect(label.object), rect(panel)) then
        over_a_panel = over_a_panel + 1
        if label.object:get("CanvasGroup").alpha > 0 then shown_over_a_panel[#shown_over_a_panel + 1] = label.object.name .. " over " .. panel.name end
      end
    end
  end
end
key("R", false)
pad("rightx", 0)
pad("righty", 0)
assert(over_a_panel > 0, "no label came near a panel")
assert(#shown_over_a_panel == 0, table.concat(shown_over_a_panel, ", "))

-- The badge swells as the thrill rises, over the words beside it, which are drawn after it.
local function drawn_at(o)
  for i, child in ipairs(o.parent.children) do if child == o then return i end end
end
assert(swelled_over_words, "the badge never swelled")
for _, name in ipairs { "Thrill Back", "Thrill Crest", "Thrill Front" } do
  assert(drawn_at(named(name)) < drawn_at(caption), name .. " is drawn over the words")
end
