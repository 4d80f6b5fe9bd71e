-- Standing up: running, jumping, rolling, gestures and fists.
local deer, human = require "lib/deer", require "lib/human"

human.launch()
human.stand_at(-50, 0, 90)
assert(human.shows "HumanMesh" and not human.shows "DeerMesh")

key("W", true)
wait(1)
local from = human.position()
wait(0.5)
assert(math.abs(deer.distance(from, human.position()) - 6.2) < 0.4, "it runs at 12.5 m/s")
assert(deer.distance(human.position()) < 0.5, "the body on all fours comes along")
assert(human.shows "Speed Lines" and human.shows "Ram" and named("Drum"):get("AudioSource").volume > 0.5)
screenshot("rocket_run")
key("W", false)
wait(1.2)
assert(not human.shows "Speed Lines" and not human.shows "Ram" and named("Drum"):get("AudioSource").volume == 0)

for _, step in ipairs { 0.033, 0.02 } do
  fixed_step(step)
  tap("Space")
  human.wait_for("Air.Falling")
  assert(math.abs(human.position().y - 10) < 0.7, "jumped " .. human.position().y)
  tap("Space")
  human.wait_for("Air.Hard Landing")
  human.wait_for("Grounded")
  wait(0.3)
  assert(human.position().y < 0.2, "a press in the air is not kept for the landing")
end

local capsule = human.body():get("CapsuleCollider")
from = human.position()
key("C", true)
human.wait_for("Roll")
assert(capsule.height < 1)
strip("roll", 6, 0.08, { subject = human.body(), views = { { 90, 5 } } })
human.wait_for("Grounded")
wait(0.3)
assert(human.doing() == "Grounded", "one press is one roll")
key("C", false)
assert(capsule.height > 1.8 and deer.distance(from, human.position()) > 4)

-- Dropping to all fours in mid-roll leaves nothing behind for the next time.
human.hold("C")
human.stand_at(-50, 0, 90)
assert(human.doing() == "Grounded" and capsule.height > 1.8)

-- A gesture stands it up, and keeps it up to the end without the key.
key("Left Shift", false)
for _, case in ipairs { { "Left", 1 }, { "Right", 2.2 } } do
  local arrow, seconds = table.unpack(case)
  wait_until(function() return deer.state() == "Normal" end, 1)
  tap(arrow)
  strip("gesture_" .. arrow, 6, seconds / 6, { subject = human.body(), views = { { 80, 5 } } })
  assert(deer.state() == "Human")
end
wait_until(deer.is_standing, 2)

local shop = raycast({ x = -35, y = 1, z = -7.5 }, { x = 0, y = 0, z = -1 }, 5).object
human.stand_at(-35, -5, 180)
key("R", true)
strip("punches", 6, 0.1)
wait_until(function() return not alive(shop) or not shop.active end, 6)
key("R", false)

-- Death takes it out of its upright body, which stays switched off.
deer.hub().DHitboxScript:GetDamage(1000, true)  -- sets the stage: a death while upright
wait(0.2)
assert(deer.state() == "Dead" and not human.shows "HumanMesh" and not human.body():get("ThirdPersonEngine").enabled)
