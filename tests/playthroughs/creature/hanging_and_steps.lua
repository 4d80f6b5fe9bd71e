-- A kerb-high step and a wall; a ramp too steep to stand on; hanging round an inner corner from a ledge that moves,
-- and letting go; a ladder with no way off its top.
local deer, human = require "lib/deer", require "lib/human"

local function near(a, b, margin) return math.abs(a - b) < margin end

human.launch()
spawn("prefabs/city/props/crate", { x = 10, y = -0.96, z = 0 })
spawn("prefabs/city/props/crate", { x = 14, y = 0, z = 0 })
local ramp = spawn("prefabs/city/props/crate", { x = 20, y = -0.3, z = 0 })
ramp.rotation = { x = 55, y = 0, z = 0 }

-- The toes lift it onto a step too low to climb, before its shins meet it; a wall that the shins meet stays a wall.
local function highest_walking_into(x)
  human.stand_at(x, -2.4, 0, 0)
  local top = 0
  key("W", true)
  for _ = 1, 30 do
    frames(1)
    top = math.max(top, human.position().y)
  end
  key("W", false)
  return top
end
local lifted = highest_walking_into(10)
assert(lifted > 0.19 and human.doing() == "Grounded", ("lifted to %.2f"):format(lifted))
assert(highest_walking_into(14) < 0.05, "lifted at a wall")

-- Running over a ramp too steep to stand on, it is pitched to the slope; on the level it stands straight again. It
-- starts at rest on all fours.
key("Left Shift", false)
wait(1)
human.stand_at(20, -1.3, 0, 0)
key("W", true)
wait_until(function() return near(human.body().rotation.x, 325, 1) end, 1)
screenshot("steep_slope")
wait_until(function() return human.position().z > 4.5 end, 2)
key("W", false)
assert(human.body().rotation.x == 0)

-- Two bus shelters in an L, whose roofs have no walls under their fronts.
local along = spawn("prefabs/city/props/bus_stop", { x = 30, y = 1, z = 0 })
along.scale = { x = 1, y = 1, z = 2 }
local across = spawn("prefabs/city/props/bus_stop", { x = 26.3, y = 1, z = 3.7 })
across.scale = { x = 1, y = 1, z = 2 }
across.rotation = { x = 0, y = 90, z = 0 }
human.stand_at(30, 3.5, 180, 0)
tap("Space")
human.wait_for("Climb.Hanging")
deer.look(225, -8)
key("D", true)
human.wait_for("Climb.Hang Turn Right", 3)
strip("hanging_inner_corner", 6, 0.08)
human.wait_for("Climb.Hanging")
key("D", false)
wait(0.3)
assert(human.faces(270) and human.ledge().parent == across)
human.assert_hands_on_ledge()

-- The shelter is carried off with the creature hanging from it.
local from, body = across.position, human.position()
for _ = 1, 60 do
  local at = across.position
  across.position = { x = at.x, y = at.y, z = at.z + 1 / 60 }
  frames(1)
end
wait(0.2)
assert(near(human.position().z - body.z, across.position.z - from.z, 0.1), "it moves with the ledge")
human.assert_hands_on_ledge()

human.hold("C")
human.wait_for("Climb.Drop from Hang")
human.wait_for("Grounded", 4)
assert(human.position().y < 0.3)

-- With a box on the roof at its top there is no climbing off the ladder, only a hop over the box.
spawn("prefabs/city/props/crate", { x = -41.42, y = 13.92, z = -8.7 })
human.stand_at(-41.42, -6, 180, 0.12)
human.hold("Space")
human.wait_for("Climb.Ladder")
key("W", true)
wait_until(function() return human.position().y > 12.5 end, 6)
wait(1)
assert(human.doing() == "Climb.Ladder" and human.position().y < 13, "it stays at the top")
deer.look(120, 10)
human.hold("Space")
human.wait_for("Climb.Hop Up")
strip("ladder_hop", 6, 0.1)
key("W", false)
human.wait_for("Grounded", 4)
wait(0.3)
assert(human.position().y > 13.9, "and lands on the roof")
