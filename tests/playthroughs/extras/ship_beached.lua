-- Sailed past the end of the quay and straight at the beach, the sushi ship runs aground at both lengths of the
-- physics step: its hull drags on the sand and stops it, rather than climbing the beach as if it ran on wheels.
local deer, extras = require "lib/deer", require "lib/extras"

local PAST_THE_QUAY = 140  -- x, clear of its east end

local function run_aground(step)
  extras.launch()
  fixed_step(step)
  local ship = extras.board_ship()
  local function at() return ship.object.position end
  local afloat = at().y

  key("W", true)
  wait_until(function() return at().x > PAST_THE_QUAY end, 10)
  key("A", true)
  wait_until(function() return ship.object.forward.z > 0.95 end, 6)
  key("A", false)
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
