-- Sailed out from its berth, round past the end of the quay and at the beach, the sushi ship runs aground at both
-- lengths of the physics step: its hull drags on the sand and stops it, rather than climbing the beach as if it ran on
-- wheels.
local deer, extras = require "lib/deer", require "lib/extras"

local OUT_TO_SEA = 90  -- x, where it turns away from the quay

local function run_aground(step)
  extras.launch()
  fixed_step(step)
  local ship = extras.board_ship()
  local function at() return ship.object.position end
  local afloat = at().y

  -- Along the quay, out to sea, and round to port past its end.
  key("W", true)
  wait_until(function() return at().x > OUT_TO_SEA end, 10)
  local function turn(side, done)
    key(side, true)
    wait_until(function() return done(ship.object.forward) end, 8)
    key(side, false)
  end
  turn("D", function(ahead) return ahead.z < -0.7 end)
  turn("A", function(ahead) return ahead.z > 0.95 end)
  local highest, last = -math.huge, {}
  for i = 1, 24 do
    wait(0.25)
    highest = math.max(highest, at().y - afloat)
    last[i % 4] = at()
    if i == 12 then screenshot("beached at " .. step) end
  end
  key("W", false)
  local moved = deer.distance(last[1], last[0])
  print(("at %.3f s: it rose %.2f m, and moved %.2f m in its last 0.75 s under way"):format(step, highest, moved))
  assert(highest < 0.6, ("it climbed %.2f m up the beach"):format(highest))
  assert(moved < 0.3, ("it is still driving up the beach at %.1f m/s"):format(moved / 0.75))
end

for _, step in ipairs { 0.02, 0.033 } do run_aground(step) end
