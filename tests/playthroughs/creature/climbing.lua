-- Ledges, corners, ladders and steps, on the City's own buildings.
local deer, human = require "lib/deer", require "lib/human"

local function near(a, b, margin) return math.abs(a - b) < margin end
local faces, ledge, assert_hands_on_ledge = human.faces, human.ledge, human.assert_hands_on_ledge

local function catch(x, z, heading, state)
  human.stand_at(x, z, heading, 0.12)
  human.hold("W", 0.7)
  wait(0.2)
  tap("Space")
  human.wait_for(state or "Climb.Braced")
  wait(0.1)
  assert_hands_on_ledge()
end

local function shimmy_until(side, heading, name)
  local before = human.heading()
  key(side, true)
  wait_until(function() return not faces(before) end, 6)
  assert(find("ClimbingAbility").m_SideAdjustment == (name == "outer_corner"), "an outer corner is swung round")
  strip(name, 6, 0.12)
  wait_until(function() return faces(heading) end, 2)
  key(side, false)
  human.wait_for("Climb.Braced")
  wait(0.4)
  assert_hands_on_ledge()
end

local function hop()
  local from = ledge()
  key("W", true)
  human.hold("Space")
  human.wait_for("Climb.Hop Up")
  key("W", false)
  human.wait_for("Climb.Braced")
  assert(ledge().position.y > from.position.y + 2)
end

human.launch()

-- The lilac apartments, on the north-west corner of the high street's block: x from -51.9 to -41.1, front at z = -8.1.
catch(-49, -6, 180)
assert(near(human.position().y, 3.79 - 1.5, 0.03))
deer.look(140, 10)
key("D", true)
strip("shimmy", 6, 0.1)
assert(human.position().x < -49.4)
assert_hands_on_ledge()
shimmy_until("D", 90, "outer_corner")

-- Storey by storey to the roof, over its edge again, and down.
deer.look(60, 10)
while ledge().position.y < 13 do hop() end
screenshot("under_the_roof")
key("W", true)
human.wait_for("Climb.Brace Climb Up")
key("W", false)
strip("climb_up", 6, 0.11)
human.wait_for("Grounded")
wait(0.4)
assert(near(human.position().y, 13.92, 0.1))

human.stand_at(-50, -13, 270, 13.92)
key("C", true)
human.wait_for("Climb.Drop to Ledge Bellow")
key("C", false)
human.wait_for("Climb.Braced")
assert(faces(90) and ledge().position.y > 13)
human.hold("C")
human.wait_for("Climb.Drop from braced")
human.wait_for("Climb.Braced")
assert(near(ledge().position.y, 10.19, 0.1), "it catches the next one down")

key("S", true)
human.hold("Space")
human.wait_for("Climb.Brace Jump Back")
key("S", false)
human.wait_for("Grounded", 4)
assert(faces(270) and human.position().x < -55)

-- The ladder on its front, to the roof. Letting go of it means falling all the way.
human.stand_at(-41.42, -7, 180, 0.12)
human.hold("Space")
human.wait_for("Climb.Ladder")
human.hold("W", 0.5)
human.hold("C")
human.wait_for("Grounded")
assert(human.position().y < 0.4)
human.hold("Space")
human.wait_for("Climb.Ladder")
human.hold("W", 0.4)
wait(0.2)
key("D", true)
human.hold("Space")
human.wait_for("Climb.Jump Right")
key("D", false)
wait(0.7)
assert(human.position().x < -43)
human.stand_at(-41.42, -6, 180, 0.12)
human.hold("Space")
human.wait_for("Climb.Ladder")
key("W", true)
deer.look(130, 5)
strip("ladder", 6, 0.1)
human.wait_for("Climb.Brace Climb Up", 5)
key("W", false)
human.wait_for("Grounded")
wait(0.4)
assert(near(human.position().y, 13.92, 0.1))

-- The terraces' courtyard: an inner corner, a leap to the next house, and that house breaking under its hands.
catch(-39, -81, 0)
deer.look(-40, 10)
shimmy_until("A", 270, "inner_corner")
local house = ledge().parent
key("A", true)
human.wait_for("Climb.LookToJump", 7)
human.hold("Space")
human.wait_for("Climb.Jump Left")
key("A", false)
human.wait_for("Climb.Braced")
assert(ledge().parent ~= house)
ledge().parent.active = false
human.wait_for("Grounded")

-- A bus shelter's roof has no wall under it.
local shelter = spawn("prefabs/city/props/bus_stop", { x = 30, y = 1, z = 0 })
shelter.scale = { x = 1, y = 1, z = 2 }
human.stand_at(30, 3.5, 180, 0)
tap("Space")
human.wait_for("Climb.Hanging")
deer.look(110, 5)
wait(0.3)
assert_hands_on_ledge()
screenshot("hanging")
-- Round two corners, to where its feet find the shelter's back wall, and round again.
key("D", true)
human.wait_for("Climb.Hang to Braced", 9)
human.wait_for("Climb.Braced to Hang", 9)
key("D", false)
human.wait_for("Climb.Hanging")
key("W", true)
human.wait_for("Climb.Hang Climb Up")
key("W", false)
human.wait_for("Grounded")
assert(human.position().y > 3.5)

-- A crate sunk to knee height is stepped onto, and a whole one is vaulted.
for _, case in ipairs { { x = 10, y = -0.65, state = "Climb.Step Up" }, { x = 16, y = -0.1, state = "Climb.Lower Climb", jump = true } } do
  spawn("prefabs/city/props/crate", { x = case.x, y = case.y, z = 0 })
  human.stand_at(case.x, -2.4, 0, 0)
  local button = case.jump and "Space" or "W"
  key(button, true)
  human.wait_for(case.state)
  key(button, false)
  human.wait_for("Grounded")
  wait(0.2)
  assert(near(human.position().y, case.y + 1.1, 0.05), case.state .. " ended at " .. human.position().y)
end
