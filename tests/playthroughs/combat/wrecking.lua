-- The deer butts the town to pieces: standing, running and limp.
local deer = require "lib/deer"

local function health(object) return object:get("ObjectHasHealthBar") end
local function fragments() return find("Fracturer").FragmentCount end

launch { scene = "City" }
wait(1)

-- A tap lands one blow, and holding brings the tower down.
local tower = named("ClockTower")
deer.place_before(tower, 5)
tap("R") wait(0.6)
assert(health(tower).HP == 90, health(tower).HP)
assert(named("HealthBar"):get("UIFollowObject").target == tower)
key("R", true)
wait_until(function() return health(tower).hasBreak end, 4)
key("R", false)
strip("tower", 9, 0.35)
assert(not tower.active and fragments() > 30)
assert(find("ThrillManager").CurrentThrill > 4)
assert(stats().draw_calls < 200)
wait_until(function() return named("Rubble") end, 15)

-- A lamp does not even slow it down.
local lamp = named("Lamp")
deer.place_before(lamp, 7)
key("R", true)
deer.run_to(lamp.position, 1, 3)
key("R", false)
assert(health(lamp).hasBreak)

-- Hanging by its antlers it fights on, and falls when there is nothing left to hang from.
local hall = named("TownHall")
deer.place_before(hall, 22)
deer.aim_at({ x = hall.position.x, y = 7, z = hall.position.z })
key("E", true)
wait_until(function() return find("HeadController").IsStuck end, 2)
assert(named("AntlersStuck"))
key("R", true)
wait_until(function() return health(hall).hasBreak end, 8)
wait(0.1)
assert(deer.state() == "Ragdoll" and not find("HeadController").IsStuck)
