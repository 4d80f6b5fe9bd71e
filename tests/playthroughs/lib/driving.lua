-- For playthroughs with vehicles. `park` sets the stage; the rest is input.
local deer = require "lib/deer"

local driving = {}

-- Puts a city vehicle on the map facing `yaw`, with the creature beside it.
function driving.park(name, x, z, yaw)
  local parked = spawn("prefabs/vehicles/city/" .. name, { x = x, y = 0.5, z = z })
  parked.rotation = { x = 0, y = yaw or 0, z = 0 }
  local out = (name == "ship" and 5.5 or 2)
  deer.place(x + out * math.cos(math.rad(yaw or 0)), z - out * math.sin(math.rad(yaw or 0)), yaw)
  return parked
end

-- Gives the controller of the vehicle that is boarded.
function driving.board()
  wait_until(function() return find("DVehicleChecker").CanRide end, 2)
  tap("F")
  assert(deer.state() == "Ride", "did not board")
  return wait_until(function() return find("SolidController") or find("DVehicleFly") end, 12)
end

function driving.get_off()
  tap("F")
  assert(deer.state() == "Normal", "did not get off")
  assert(not find("DVehicleController"), "the ridable vehicle stayed")
end

function driving.heading(car)
  return math.deg(math.atan(car.object.forward.x, car.object.forward.z))
end

function driving.turn_between(from, to)
  return (to - from + 180) % 360 - 180
end

-- `before_release`, when given, looks at the vehicle while the keys are still down.
function driving.hold(keys, seconds, before_release)
  for _, name in ipairs(keys) do key(name, true) end
  wait(seconds)
  if before_release then before_release() end
  for _, name in ipairs(keys) do key(name, false) end
end

-- Degrees of the way a Robo's front (its +X) faces, clockwise from the north.
function driving.robo_heading(robo)
  return math.deg(math.atan(robo.forward.x, robo.forward.z)) + 90
end

-- Turns the ridden Robo by the mouse until its front faces `yaw` and stays there, with the pointer in the middle.
function driving.face_robo(robo, yaw)
  local settled = 0
  wait_until(function()
    local off = driving.turn_between(driving.robo_heading(robo), yaw)
    local side = math.abs(off) < 0.5 and 0 or (off < 0 and -1 or 1) * math.max(0.1, math.min(1, math.abs(off) / 30))
    pointer(640 + side * 640, 360)
    settled = side == 0 and settled + 1 or 0
    return settled > 20
  end, 8)
end

return driving
