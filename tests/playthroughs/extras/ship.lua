-- The sushi ship sails in; its switch hurries the conveyor; and it can be sailed off, restaurant and all.
local deer, extras = require "lib/deer", require "lib/extras"

extras.launch()
local ship = find("DLCShip")
local function at() return ship.object.position end
local start = at()
wait(12)
assert(deer.distance(start, at()) > 25, "it did not sail in")

deer.place(at().x, at().z + 15, 180)
screenshot("berth")
local plate = ship.shipSwitch.object.position
deer.place(plate.x, plate.z + 8, 180)
deer.run_to(plate, 1.2, 5)
wait_until(function() return ship.sushi.speed == 5 and ship.sushiRail.speed == 5 end, 3)
deer.look(90, 15) wait(0.4)
screenshot("deck")

tap("F")
wait_until(function() return deer.state() == "Ride" end, 2)
local berth = at()
key("W", true) key("D", true) wait(0.5) key("D", false) wait(2)
screenshot("sailing")
key("W", false) wait(3)
assert(deer.distance(berth, at()) > 15 and math.abs(at().y - berth.y) < 0.5, "it should sail, and float")
tap("F")
wait_until(deer.is_standing, 5)
wait(2)
assert(alive(ship.object) and deer.position().y > 0 and deer.distance(at()) < 6, "the deer should be left on deck")
assert(ship.sushi.speed == 1)
screenshot("at_sea")
