-- Speed lines come with a full run on all fours, and go soon after it.
local deer, human = require "lib/deer", require "lib/human"

human.launch()
deer.place(-50, 0, 90)
key("W", true)
wait(2)
local from = deer.hub().DPosition
wait(0.5)
local speed = deer.distance(from, deer.hub().DPosition) / 0.5
assert(human.shows "Speed Lines", ("no speed lines at a full run of %.1f m/s"):format(speed))
screenshot("full_run")
key("W", false)
wait(1)
assert(not human.shows "Speed Lines", "the lines stayed after the run")
