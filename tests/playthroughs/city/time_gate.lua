-- The dog is carried to its switch and the deer stands on its own, which opens the gate for good.
local deer, time_gate, zones = require "lib/deer", require "lib/time_gate", require "lib/zones"

launch { scene = "City" }
wait(1)
local gate = time_gate.gate()
local deer_switch = gate.switch_Deer.object.position

deer.place(deer_switch.x, deer_switch.z - 5)
deer.run_to(deer_switch, 0.8)
wait(2)
screenshot("one_switch")
assert(not gate.FinishedTimeline and not zones.of("TimeTravel"))

time_gate.carry_dog("carrying")
assert(not gate.FinishedTimeline, "the deer left its own switch")

time_gate.stand_on_switch()
quit()

launch { scene = "City" }
wait(1)
zones.enter("TimeTravel")
screenshot("open")
