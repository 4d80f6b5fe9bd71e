-- The dog is carried to its switch and the deer stands on its own, which opens the gate for good.
local deer, zones = require "lib/deer", require "lib/zones"

launch { scene = "City" }
wait(1)
local gate = find("SwitchTimeTravel")
local dog_switch, deer_switch = gate.switch_Dog.object.position, gate.switch_Deer.object.position

deer.place(deer_switch.x, deer_switch.z - 5)
deer.run_to(deer_switch, 0.8)
wait(2)
screenshot("one_switch")
assert(not gate.FinishedTimeline and not zones.of("TimeTravel"))

local dog = named("Dog").position
deer.place(dog.x, dog.z - 1.6, 0)
key("Left Shift", true)
wait(0.8)
assert(deer.hub().DGrabCheckerScript.isGrabing)
local carrier = deer.hub().DHumanScript.object
key("W", true)
-- Round the outside of the plaza.
for _, to in ipairs { { x = 70.5, z = -104 }, { x = 70.5, z = -70.5 }, { x = dog_switch.x - 4, z = -70.5 }, dog_switch } do
  wait_until(function()
    local at = carrier.position
    deer.look(math.deg(math.atan(to.x - at.x, to.z - at.z)))
    return deer.distance({ x = to.x, y = at.y, z = to.z }, at) < 1.6
  end, 20)
end
key("W", false)
wait(0.6)
screenshot("carrying")
key("Left Shift", false)
wait(2)
assert(not gate.FinishedTimeline, "the deer left its own switch")

deer.run_to(deer_switch, 0.8)
zones.watch_cutscene("opening")
quit()

launch { scene = "City" }
wait(1)
zones.enter("TimeTravel")
screenshot("open")
