-- What a blow does by skin and by state, and the changes of state that the creature refuses. The blows are the
-- police's: sheep that whack, and pandas that ram and throw.
local deer, human = require "lib/deer", require "lib/human"

human.launch()
local status, mesh = find("DStatus"), find("DMesh")
local function health() return status.DeerHP end
local function after_the_window() wait(0.6) end

human.stand_at(-50, 0, 90)
deer.hub().IsNoDamage = false
status:ChangeHeartSize(4)  -- sets the stage: 120 health
status.Durability = 2  -- sets the stage: each blow takes half of its damage

-- A flock of sheep comes up beside the deer and whacks it once, all in the same frame, for 4 each.
local function whacked(flock)
  local sheep = {}
  for i = 1, flock do sheep[i] = spawn("prefabs/enemies/sheep", { x = -47, y = 0, z = 1.2 * i - 1.8 }) end
  wait_until(function() return sheep[1]:get("StateGraph").state == "Whack Rest" end, 5)
  for _, one in ipairs(sheep) do destroy(one) end
  after_the_window()
  return health()
end

for _, case in ipairs {
  { skin = "Bear", flock = 1, left = 120 },
  { skin = "Deer", flock = 1, left = 118 },
  { skin = "Deer", flock = 2, left = 116, why = "a second blow at once is refused" },
  { skin = "You", flock = 1, left = 16 },
} do
  mesh:SkinChange_ByType(case.skin)  -- sets the stage
  assert(whacked(case.flock) == case.left and deer.state() == "Human", case.why or (case.skin .. " " .. health()))
end
mesh:SkinChange_ByType("Deer")  -- sets the stage

-- A ram while upright does nothing but hurt, yet holds off the next throw for a second; a ram after that throws.
local first = spawn("prefabs/enemies/panda", { x = -42, y = 0, z = 2 })
wait(0.6)
local second = spawn("prefabs/enemies/panda", { x = -42, y = 0, z = -2 })
wait_until(function() return health() < 16 end, 3)
assert(deer.state() == "Human", "thrown while upright")
key("Left Shift", false)
wait_until(function() return deer.state() == "Normal" end, 0.5)
local rammed = health()
wait_until(function() return health() < rammed end, 1)
assert(deer.state() == "Normal", "thrown again within a second")
wait_until(function() return deer.state() == "Ragdoll" end, 8)
destroy(first)
destroy(second)

key("Left Shift", true) wait(0.3)
assert(deer.state() == "Ragdoll", "it cannot stand up as a human while limp")
key("Left Shift", false)

-- Limp over the edge of the world, it is put back above it on its feet.
wait(1.5)
deer.hub().BrambokPuppetPelvisRigidbody.object.position = { x = -50, y = -25, z = 0 }  -- sets the stage: off the edge
wait_until(function() return deer.state() == "Normal" and deer.position().y > 990 end, 3)
deer.place(-50, 0, 90)

-- Photo mode is left for all fours, even when it was entered standing up.
human.stand_at(-50, 0, 90)
tap("V") wait(0.2)
assert(deer.state() == "Photo")
tap("V") wait(0.2)
assert(deer.state() == "Normal")
key("Left Shift", false)

status:ChangeHeartSize(3)  -- sets the stage: 90 health
mesh:SkinChange_ByType("You")  -- sets the stage
human.stand_at(-50, 0, 90)
whacked(1)
assert(health() == 0 and deer.state() == "Dead", "any blow kills You")
