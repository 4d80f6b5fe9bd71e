-- The props of the future city answer to the deer, and its people are drawn only near and ahead.
local deer = require "lib/deer"

launch { scene = "City Future", seed = 2 }
find("ThrillManager").maxLevel = "E"
wait(0.5)

local head_pin = named("Pin 1")
local spot = head_pin.position
deer.place(spot.x + 7, spot.z, -90)
deer.run_to({ x = spot.x - 1.5, z = spot.z }, 1.2, 8)
wait(1.5)
assert(deer.distance(head_pin.position, spot) > 0.3, "the pin did not fall")
deer.place(30, -12, 0)
tap("P")
wait(2)
assert(deer.distance(head_pin.position, spot) < 0.1 and head_pin.up.y > 0.99 and not head_pin:get("Rigidbody").isKinematic)

-- A door shuts behind a passing visitor, but stays open for one who lingers.
local hinge, step = named("Hinge"), find("DoorOpener").object.position
local function visit(seconds)
  deer.place(step.x - 5, step.z, 90)
  deer.run_to(step, 1)
  wait(seconds)
  assert(math.abs(hinge.up.z) < 0.9, "the door did not open")
  deer.place(step.x - 8, step.z, 90)
  wait(4)
  return math.abs(hinge.up.z) > 0.99
end
assert(visit(0.6) and not visit(4) and visit(0.6))

local edge = named("Edge 9"):get("LineRenderer")
local function turns(yaw)
  deer.place(30, 0, yaw)
  local before = edge.positions[1]
  wait(0.3)
  return deer.distance(edge.positions[1], before) > 0.01
end
assert(turns(0) and not turns(180), "the tesseract turns while it is in view, and only then")

local person = find("EnemyCivil").object.parent
for _, part in ipairs { "StateGraph", "NavMeshAgent" } do person:get(part).enabled = false end
for _, case in ipairs { { 20, true }, { 72, true }, { 77, false }, { 72, false }, { 68, true }, { -3, false } } do
  local eye = named("Main Camera")
  local at, ahead = eye.position, eye.forward
  person.position = { x = at.x + ahead.x * case[1], y = at.y + ahead.y * case[1], z = at.z + ahead.z * case[1] }
  frames(2)
  assert(person:get("CharacterDistanceChecker").isEnabled == case[2], "wrong at " .. case[1])
end

deer.place(0, 185, 0)
wait(2)
local robot = named("Robot").position
assert(math.abs(robot.z - 190) < 1.5 and named("Top").forward.z < -0.99 and math.abs(named("Tracks").position.z - robot.z) < 0.1)
