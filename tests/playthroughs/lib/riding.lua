-- For playthroughs with mounts. Standing the creature beside one sets the stage; the rest is input.
local deer = require "lib/deer"

local riding = {}

function riding.mount(animal)
  deer.place(animal.position.x + 1.4, animal.position.z, 0, animal.position.y)
  wait(0.4)
  wait_until(function() return find("Rider3rdPerson").CanMount end, 2)
  tap("F")
  wait_until(function() return find("Rider3rdPerson").IsRiding end, 2)
  assert(deer.state() == "Ride" and animal:get("Mountable").Mounted)
end

function riding.dismount()
  tap("F")
  assert(deer.state() == "Normal", "did not get off")
  wait_until(deer.is_standing, 6)
end

return riding
