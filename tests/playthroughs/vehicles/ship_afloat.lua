-- The ship is borne by water alone. Put hard over at full speed it heels a little and stays in the water, rather than
-- rolling onto one side and springing up out of it; and on dry land it lies on its hull and goes nowhere. Both at each
-- length of the physics step.
local deer, driving = require "lib/deer", require "lib/driving"

local function take_the_helm(x, z)
  local parked = driving.park("ship", x, z)
  return parked, driving.board()
end

local function leave(parked)
  driving.get_off()
  wait_until(deer.is_standing, 4)
  destroy(parked)
end

local function hard_over(step)
  local parked, ship = take_the_helm(0, -600)  -- in the basin
  local afloat, rise, upright = ship.object.position.y, 0, 1
  key("W", true)
  wait(4)
  key("A", true)
  for _ = 1, 60 do
    frames(2)
    rise, upright = math.max(rise, ship.object.position.y - afloat), math.min(upright, ship.object.up.y)
  end
  key("A", false)
  key("W", false)
  print(("at %.3f s: it rose %.2f m in the turn, upright %.3f"):format(step, rise, upright))
  assert(rise < 0.2 and upright > 0.98, ("at %.3f s it heeled over to %.2f and rose %.2f m"):format(step, upright, rise))
  leave(parked)
end

local function on_land(step)
  local parked, ship = take_the_helm(-100, -150)  -- on the tarmac
  local start = ship.object.position
  key("W", true)
  wait(3)
  key("W", false)
  local moved = deer.distance(start, ship.object.position)
  print(("at %.3f s: it moved %.2f m on land"):format(step, moved))
  assert(moved < 1, ("at %.3f s it drove %.1f m over dry land"):format(step, moved))
  leave(parked)
end

launch { scene = "Proving Ground" }
for _, step in ipairs { 0.02, 0.033 } do
  fixed_step(step)
  hard_over(step)
  on_land(step)
end
