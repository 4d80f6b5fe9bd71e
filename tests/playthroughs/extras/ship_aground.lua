-- Sailed along the quay and turned in to it, the sushi ship is pushed off its wall and stays in the water, at both
-- lengths of the physics step. Run up on the beach beyond, the helm held over no longer slews it round on the sand.
local extras = require "lib/extras"

local QUAY = { west = 56, east = 128, wall = -168 }
local AGROUND = 0.1  -- metres that it has risen on the sand

local function bearing(ahead) return math.deg(math.atan(ahead.x, ahead.z)) end

local function turn_in(step)
  extras.launch()
  fixed_step(step)
  local ship = extras.board_ship()
  local function at() return ship.object.position end
  local afloat, beached = at().y, nil
  -- The quay's wall runs along the port side: gather way, then put the helm over to it.
  key("W", true) wait(2) key("A", true)
  for i = 1, 14 do
    wait(0.5)
    local p = at()
    assert(p.x < QUAY.west or p.x > QUAY.east or p.z < QUAY.wall,
      string.format("at %.3f s the ship is up on the quay at %.0f, %.0f", step, p.x, p.z))
    -- Where the beach shelves, the keel may run a little way up it.
    assert(p.y - afloat < 1, string.format("at %.3f s the ship climbed %.2f m out of the water", step, p.y - afloat))
    if i == 9 then screenshot("aground at " .. step) end
    if not beached and p.y - afloat > AGROUND then beached = bearing(ship.object.forward) end
  end
  key("W", false) key("A", false)
  assert(beached, "it never reached the beach")
  local slewed = math.abs((bearing(ship.object.forward) - beached + 180) % 360 - 180)
  print(("at %.3f s it slewed %.0f degrees aground"):format(step, slewed))
  assert(slewed < 40, ("at %.3f s it slewed round %.0f degrees on the sand"):format(step, slewed))
end

for _, step in ipairs { 0.02, 0.033 } do turn_in(step) end
