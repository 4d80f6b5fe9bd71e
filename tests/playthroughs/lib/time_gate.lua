-- Opening the time gate on the plaza: the dog is carried to its switch, and the deer stands on its own.
local deer, zones = require "lib/deer", require "lib/zones"

local time_gate = {}

function time_gate.gate() return find("SwitchTimeTravel") end

-- Picks up the dog, carries it round the outside of the plaza to its switch, and sets it down there.
function time_gate.carry_dog(picture)
  local to_switch = time_gate.gate().switch_Dog.object.position
  local dog = named("Dog").position
  deer.place(dog.x, dog.z - 1.6, 0)
  key("Left Shift", true)
  wait(0.8)
  assert(deer.hub().DGrabCheckerScript.isGrabing, "the dog was not picked up")
  local carrier = deer.hub().DHumanScript.object
  key("W", true)
  for _, to in ipairs { { x = 70.5, z = -104 }, { x = 70.5, z = -70.5 }, { x = to_switch.x - 4, z = -70.5 }, to_switch } do
    wait_until(function()
      local at = carrier.position
      deer.look(math.deg(math.atan(to.x - at.x, to.z - at.z)))
      return deer.distance({ x = to.x, y = at.y, z = to.z }, at) < 1.6
    end, 20)
  end
  key("W", false)
  wait(0.6)
  if picture then screenshot(picture) end
  key("Left Shift", false)
  wait(2)
end

-- Runs onto the deer's switch, and watches the gate open.
function time_gate.stand_on_switch()
  deer.run_to(time_gate.gate().switch_Deer.object.position, 0.8)
  zones.watch_cutscene("opening")
end

return time_gate
