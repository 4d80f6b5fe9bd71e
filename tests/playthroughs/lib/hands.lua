-- The same deeds by keyboard or by pad. `hands.keys` and `hands.pad` each hold or press an action by name, and
-- push the move stick forward, so that one script can play with either.
local deer, human, driving = require "lib/deer", require "lib/human", require "lib/driving"

local hands = {}

local KEYS = {
  Jump = "Space", Neck = "E", Attack = "R", Human = "Left Shift", Mount = "F", Fire3 = "C", Explode = "Down",
  Menu = "Escape", Up = "Up", Confirm = "Space",
}
local PAD = {
  Jump = "a", Neck = "leftshoulder", Attack = "righttrigger", Human = "lefttrigger", Mount = "y", Fire3 = "x",
  Explode = "dpdown", Menu = "start", Up = "dpup", Confirm = "a",
}

local function make(name, set, push, forward)
  local self = { name = name }
  function self.hold(action, on) push(set[action], on) end
  function self.press(action)
    push(set[action], true) frames(2)
    push(set[action], false) frames(2)
  end
  function self.forward(on) forward(on) end
  return self
end

hands.keys = make("keys", KEYS, key, function(on) key("W", on) end)
hands.pad = make("pad", PAD, function(control, on) pad(control, on and 1 or 0) end,
  function(on) pad("lefty", on and -1 or 0) end)

-- The names of the hints that the HUD shows just now, in their order on the screen.
function hands.hints()
  local shown = {}
  for _, hint in ipairs(named("TutorialPanel").children) do
    if hint.active then table.insert(shown, (hint.name:gsub(" Hint$", ""))) end
  end
  return table.concat(shown, " ")
end

function hands.expect_hints(wanted, where)
  local shown = hands.hints()
  assert(shown == wanted, ("%s: the HUD shows %q, not %q"):format(where, shown, wanted))
end

local function context(name) return find("UIManager")[name].object.active end

function hands.upright(h)
  h.hold("Human", true)
  wait_until(function() return deer.state() == "Human" end, 2)
  wait(0.4)
end

function hands.four_legs(h)
  h.hold("Human", false)
  wait_until(function() return deer.state() == "Normal" end, 4)
end

-- Thrown by the neck at whatever is ahead.
function hands.throw(h)
  h.hold("Neck", true)
  wait_until(function() return find("HeadController").IsStuck end, 2)
  wait(0.5)
  assert(deer.state() == "Ragdoll")
end

-- Lets go, and gets up.
function hands.get_up(h)
  h.hold("Neck", false)
  h.press("Jump") wait(1.5)
  h.press("Jump")
  wait_until(function() return deer.state() == "Normal" end, 2)
end

-- In a ragdoll the neck still works, and Jump gets up. Knocked down again while Get up slides away, it is
-- offered again.
local function ragdoll(h, shot)
  hands.throw(h)
  hands.expect_hints("Neck", h.name .. " ragdoll")
  assert(context("GetUpButton"), "no Get up")
  shot("ragdoll")
  hands.get_up(h)
  hands.throw(h)
  assert(context("GetUpButton"), "Get up was lost while it slid away")
  hands.get_up(h)
  wait_until(deer.is_standing, 6)
  assert(not context("GetUpButton"))
end

-- Upright, Fire3 rolls.
local function roll(h, shot)
  deer.place(-30, 0, 90)
  hands.upright(h)
  hands.expect_hints("Jump Attack Roll", h.name .. " upright")
  shot("upright")
  h.press("Fire3")
  human.wait_for("Roll")
  human.wait_for("Grounded")
  hands.four_legs(h)
end

-- On a ledge of the lilac apartments, Fire3 lets go.
local function climb(h, shot)
  deer.place(-49, -6, 180, 0.12)
  hands.upright(h)
  h.forward(true) wait(0.7)
  h.press("Jump")
  human.wait_for("Climb.Braced")
  h.forward(false)
  wait(0.3)
  hands.expect_hints("Jump LetGo", h.name .. " climbing")
  shot("climbing")
  h.press("Fire3")
  human.wait_for("Climb.Drop from braced")
  human.wait_for("Grounded", 4)
  hands.four_legs(h)
end

-- In a car, only the car's own prompts.
local function drive(h, shot)
  local car = driving.park("small_car", 4, 10, 0)
  wait_until(function() return find("DVehicleChecker").CanRide end, 2)
  assert(context("RideButton"))
  h.press("Mount")
  wait_until(function() return find("SolidController") end, 12)
  wait(0.6)
  hands.expect_hints("", h.name .. " driving")
  assert(context("GetOffButton") and not context("RideButton"))
  shot("driving")
  h.press("Mount")
  assert(deer.state() == "Normal", "did not get off")
  wait(0.5)
  destroy(car)
end

-- On a horse, which jumps and kicks.
local function ride(h, shot)
  local horse = spawn("prefabs/mounts/horse", { x = 4, y = 0, z = 30 })
  deer.place(horse.position.x + 1.4, horse.position.z, 0, horse.position.y)
  wait_until(function() return find("Rider3rdPerson").CanMount end, 2)
  h.press("Mount")
  wait_until(function() return find("Rider3rdPerson").IsRiding end, 3)
  wait(0.6)
  hands.expect_hints("Jump Attack", h.name .. " riding")
  assert(context("GetOffButton"))
  shot("riding")
  h.press("Mount")
  wait_until(deer.is_standing, 6)
  hands.expect_hints("Jump Neck Attack Stand", h.name .. " after riding")
  destroy(horse)
end

-- Takes the creature of a City that `human.launch` gave through its states, checking the hints in each and taking
-- a picture of each as HAND_STATE.
function hands.tour(h)
  local function shot(name) screenshot(h.name .. "_" .. name) end
  -- A step forward makes the HUD speak of this hand's keys or buttons.
  h.forward(true) wait(0.3) h.forward(false)
  wait(0.6)
  hands.expect_hints("Jump Neck Attack Stand", h.name)
  shot("normal")
  for _, state in ipairs { ragdoll, roll, climb, drive, ride } do state(h, shot) end
end

return hands
