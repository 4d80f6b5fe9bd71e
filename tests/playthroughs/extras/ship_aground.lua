-- Sailed along the quay and turned in to it, the sushi ship is pushed off its wall and stays in the water.
local extras = require "lib/extras"

local QUAY = { west = 56, east = 128, wall = -168 }
extras.launch()
local ship = extras.board_ship()
local function at() return ship.object.position end
local afloat = at().y
-- The quay's wall runs along the port side: gather way, then put the helm over to it.
key("W", true) wait(2) key("A", true)
for i = 1, 14 do
  wait(0.5)
  local p = at()
  assert(p.x < QUAY.west or p.x > QUAY.east or p.z < QUAY.wall, string.format("the ship is up on the quay at %.0f, %.0f", p.x, p.z))
  -- Where the beach shelves, the keel may run a little way up it.
  assert(p.y - afloat < 1, string.format("the ship climbed %.2f m out of the water", p.y - afloat))
  if i == 9 then screenshot("aground") end
end
key("W", false) key("A", false)
