-- A tower that the deer butts down lies in pieces long enough to be seen, and leaves rubble on its lot.
local deer = require "lib/deer"

local function health(object) return object:get("ObjectHasHealthBar") end

-- The pieces of every wreck that have not crumbled away, and the heaps of rubble.
local function debris()
  local shown, heaps = 0, {}
  for _, wreck in ipairs(find("Fracturer").object.children) do
    if wreck.name == "Rubble" then heaps[#heaps + 1] = wreck end
    for _, piece in ipairs(wreck.children) do
      if piece.scale.y > 0.1 then shown = shown + 1 end
    end
  end
  return shown, heaps
end

launch { scene = "City" }
wait(1)

local tower = named("Skyscraper")
local at, ahead = tower.position, tower.forward
-- The stage: the deer in front of the tower's door, facing it.
deer.place(at.x + ahead.x * 5, at.z + ahead.z * 5, math.deg(math.atan(-ahead.x, -ahead.z)), 0.2)
wait(0.5)
screenshot("ruin_before")
key("R", true)
wait_until(function() return health(tower).hasBreak end, 8)
key("R", false)
assert(not tower.active)

-- It comes down and lies there: most of it is still to be seen six seconds on.
strip("ruin_collapse", 6, 1)
local shown = debris()
assert(shown > 40, shown)
assert(find("Fracturer").FragmentCount <= find("Fracturer").maxFragments)

-- Then it settles into a low heap on its own lot, which stays.
local heap = wait_until(function() local _, heaps = debris() return heaps[1] end, 10)
wait(20)
assert(alive(heap) and heap.active and heap:get("MeshRenderer").enabled)
screenshot("ruin_after")
-- It is in the deer's view: without it, the view has fewer triangles.
local with = stats().triangles
destroy(heap)
frames(2)
assert(stats().triangles < with - 500, with .. " " .. stats().triangles)
