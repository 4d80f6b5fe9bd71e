-- The Robo turns by where the mouse points, or by the look stick, and carries the camera behind it. A pointer
-- that nobody moves turns nothing, and getting off hands the camera back to the orbit without a jump.
local deer, driving = require "lib/deer", require "lib/driving"

local MIDDLE_X, MIDDLE_Y = 640, 360

local heading = driving.robo_heading

local function yaw_of(object)
  local f = object.forward
  return math.deg(math.atan(f.x, f.z))
end

local function turned(robo, seconds)
  local from = heading(robo)
  wait(seconds)
  return driving.turn_between(from, heading(robo))
end

local function camera() return find("CameraRigChanger").object end

launch { scene = "Proving Ground" }
spawn("prefabs/vehicles/city/robo", { x = 0, y = 3, z = 0 })
deer.place(2.1, 0)
-- The pointer is left far to the right before boarding, and then nobody touches the mouse.
pointer(1200, MIDDLE_Y)
wait(0.2)
tap("F")
assert(deer.state() == "Ride", "did not board the Robo")
local robo = find("DVehicleController").object
wait(1)
assert(math.abs(turned(robo, 1)) < 1, "a pointer left aside spun the Robo")

-- Keys and mouse: centred, it walks straight; to the right of the middle, it turns right.
pointer(MIDDLE_X, MIDDLE_Y)
local from, start = heading(robo), robo.position
driving.hold({ "W" }, 2)
local walked = { x = robo.position.x - start.x, z = robo.position.z - start.z }
assert(math.abs(driving.turn_between(from, heading(robo))) < 1, "with the pointer in the middle it turned")
assert(math.sqrt(walked.x ^ 2 + walked.z ^ 2) > 6, "it did not walk")
assert(math.abs(driving.turn_between(from, math.deg(math.atan(walked.x, walked.z)))) < 5, "it did not walk straight ahead")

local mark = named("Robo Mark")
local mark_from = mark.rotation.z
pointer(MIDDLE_X + 320, MIDDLE_Y)
key("W", true)
strip("robo_turning", 6, 0.25)
key("W", false)
local right = turned(robo, 0.5)
assert(right > 8, ("the pointer right of the middle turned it %.1f degrees"):format(right))
pointer(MIDDLE_X - 320, MIDDLE_Y)
assert(turned(robo, 0.5) < -8, "the pointer left of the middle did not turn it left")
pointer(MIDDLE_X, MIDDLE_Y)
wait(2)

-- The camera looks the Robo's way from behind it and above, and the mark turns with it.
local eye, body = camera().position, robo.position
local behind = (body.x - eye.x) * math.sin(math.rad(heading(robo))) + (body.z - eye.z) * math.cos(math.rad(heading(robo)))
assert(math.abs(driving.turn_between(heading(robo), yaw_of(camera()))) < 2, "the camera does not look the Robo's way")
assert(behind > 6 and behind < 12 and eye.y > body.y, ("the camera is %.1f m behind the Robo"):format(behind))
assert(math.abs(driving.turn_between(90 - yaw_of(camera()), mark.rotation.z)) < 1, "the mark does not turn with the camera")
assert(math.abs(driving.turn_between(mark_from, mark.rotation.z)) > 10, "the mark stood still")
screenshot("robo_riding")

-- A pad: its right stick turns it, and with the pad in hand the pointer off to the side does nothing.
pointer(1100, MIDDLE_Y)
assert(turned(robo, 0.3) > 5, "the mouse did not take the Robo back")
pad("rightx", 0.6)
local by_stick = turned(robo, 0.5)
assert(by_stick > 8, ("the right stick turned it %.1f degrees"):format(by_stick))
pad("rightx", -0.6)
assert(turned(robo, 0.5) < -8, "the right stick did not turn it left")
pad("rightx", 0)
wait(0.2)
assert(math.abs(turned(robo, 1)) < 1, "with the pad in hand, the pointer aside spun the Robo")

-- A finger dragged to the right across the screen turns it right.
local before = heading(robo)
touch(1, 500, 560)
for i = 1, 30 do
  frames(1)
  touch(1, 500 + 12 * i, 560)
end
touch(1)
local by_drag = driving.turn_between(before, heading(robo))
assert(by_drag > 5, ("a drag turned it %.1f degrees"):format(by_drag))
wait(0.5)
assert(math.abs(turned(robo, 1)) < 1, "after a drag, the pointer aside spun the Robo")

-- Getting off: the view glides back to the orbit from where the Robo left it.
local last = camera().position
local largest = 0
tap("F")
for _ = 1, 90 do
  frames(1)
  local now = camera().position
  largest = math.max(largest, math.sqrt((now.x - last.x) ^ 2 + (now.y - last.y) ^ 2 + (now.z - last.z) ^ 2))
  last = now
end
assert(deer.state() == "Normal" and not find("DVehicleController"), "did not get off")
assert(largest < 0.6, ("the camera jumped %.2f m in a frame on getting off"):format(largest))
local orbit = named("Virtual Camera").position
assert(math.abs(last.x - orbit.x) + math.abs(last.y - orbit.y) + math.abs(last.z - orbit.z) < 0.05,
  "the orbit did not take the camera back")
deer.look(yaw_of(camera()) + 90)
wait(1)
assert(math.abs(driving.turn_between(yaw_of(camera()), yaw_of(named("Virtual Camera")))) < 3, "the orbit does not turn the camera")
screenshot("robo_got_off")
