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

-- Rides toward a point on the map, steering with the camera, until the animal is within `near` metres of it.
function riding.ride_to(animal, point, near, seconds)
  key("W", true)
  wait_until(function()
    local dx, dz = point.x - animal.position.x, point.z - animal.position.z
    deer.look(math.deg(math.atan(dx, dz)))
    return math.sqrt(dx * dx + dz * dz) < near
  end, seconds)
  key("W", false)
end

function riding.dismount()
  tap("F")
  assert(deer.state() == "Normal", "did not get off")
  wait_until(deer.is_standing, 6)
end

return riding
