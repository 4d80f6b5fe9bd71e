-- What the upright creature picks up: bodies and swords.
local deer, human = require "lib/deer", require "lib/human"

local function hand() return deer.hub().DGrabCheckerScript end

local function drop()
  key("Left Shift", false)
  wait(0.3)
  assert(not hand().isGrabing and deer.state() == "Normal")
end

local function pick_up(thing)
  local at = thing.position
  deer.place(at.x, at.z - 1.5, 0, at.y < 2 and 0.12 or at.y)
  wait(0.3)
  assert(hand().CurrentTarget)
  key("Left Shift", true)
  wait(0.7)
  assert(hand().isGrabing)
end

human.launch()

-- A sheep is punched dead, and its body swung about and carried off.
human.stand_at(-30, 0, 90)
spawn("prefabs/enemies/sheep", { x = -26, y = 0, z = 0 })
key("R", true)
local corpse = wait_until(function() return find("DeadBody") end, 5)
key("R", false)
drop()
wait(2.5)
local hips = human.bone("PelvisBody", corpse.object)
pick_up(hips)
deer.look(110)
wait(0.3)
key("R", true)
local least, most = math.huge, -math.huge
for _ = 1, 60 do
  frames(1)
  least, most = math.min(least, hips.position.y), math.max(most, hips.position.y)
end
strip("swinging", 6, 0.09)
key("R", false)
assert(most - least > 0.5, "the body swings with the blows")
local stood = human.position()
wait(0.8)
assert(deer.distance(stood, human.position()) < 0.1, "and does not push its holder about")
deer.look(90)
human.hold("W", 1)
wait(0.5)
assert(deer.distance(hips.position, human.bone("RightHand").position) < 0.4)
drop()
wait(1)
assert(hips.position.y < 0.8)

-- A living one goes limp in the hand, and gets up again afterwards.
local zebra = spawn("prefabs/enemies/zebra", { x = 30, y = 0, z = 0 })
pick_up(zebra)
assert(zebra:get("EnemyController").Grabbed and deer.distance(human.bone("PelvisBody", zebra).position, human.bone("RightHand").position) < 0.5)
screenshot("zebra")
drop()
assert(not zebra:get("EnemyController").Grabbed)

for i, sword in ipairs {
  { "Katana", "Held Katana", posed = true, swing = "Katana" }, { "Lightsaber", "Held Saber", posed = false, swing = "Saber" },
} do
  local lying = find(sword[1]).object
  lying.position = { x = -20 * i, y = 0, z = 0 }
  pick_up(lying)
  assert(hand().CurrentGrabType == sword[1] and named(sword[2]) and human.body():get("FullBodyIK").enabled == sword.posed)
  local target = spawn("prefabs/city/props/phone_box", { x = -20 * i, y = 0, z = 2.8 })
  deer.look(130)
  wait(0.8)
  -- A press within 0.8 s of a swing is ignored, and one after that swings again.
  local blows = human.body():get("Animator")
  local function swing_time() return blows.layerStates[2] == sword.swing and blows.layerTimes[2] end
  tap("R")
  strip(sword[1], 3, 0.09)
  local swung = assert(swing_time(), sword[1] .. " did not swing")
  tap("R")
  wait(0.1)  -- past the fade that a new swing would start with
  assert((swing_time() or 0) > swung, sword[1] .. " swung again within its cool time")
  strip(sword[1] .. " on", 2, 0.09)
  assert(not alive(target) or not target.active, sword[1] .. " cuts")
  wait(0.45)
  tap("R")
  wait_until(function() return (swing_time() or 1) < 0.3 end, 0.3)
  wait(0.5)
  drop()
  assert(not named(sword[2]) and deer.distance(lying.position) < 4)
end
