-- What the HUD shows stays readable: nothing else that comes up lies over the disaster level and the count of
-- enemies.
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
