-- The deer greets a civilian, makes a friend of them, dances with them and lets them go.
local deer = require "lib/deer"

launch { scene = "City" }
wait(1)
named("Civilians").active = false  -- or a passer-by may be the one in view
local checker = find("DCivilChecker")
find("EnemyManager"):EnemySpawnAt(named("Spawn 3"), "CivilFemale", 1)
local civilian = named("Enemies").children[1]
local graph, agent = civilian:get("StateGraph"), civilian:get("EnemyAgentController")

local function face()
  wait_until(function()
    deer.look(deer.bearing(civilian.position))
    key("W", deer.distance(civilian.position) > 4.5)
    return checker.enemyController and checker.enemyController.object == civilian
  end, 10)
  key("W", false)
end

assert(not named("CivilButtonsPanel"))
deer.place(civilian.position.x + 8, civilian.position.z, -90)
face()
tap("Left")
wait(0.6)
assert(named("CivilButtonsPanel") and graph.state == "Greet" and deer.state() == "Human")
screenshot("greet")

wait_until(function() return deer.state() == "Normal" end, 6)
face()
pad("dpup", 1) frames(2) pad("dpup", 0)
assert(#checker.Friends == 1 and agent.IsFriend)
deer.run_to({ x = -25, z = 0 }, 2)
wait_until(function() return deer.distance(civilian.position) < 4.5 end, 6)

-- A friend joins in without being looked at.
deer.look(deer.bearing(civilian.position) + 50, 12)
wait(0.8)
assert(not named("CivilButtonsPanel"))
tap("Right")
wait(1)
assert(graph.state == "Dance" and deer.state() == "Human")
screenshot("dance")

face()
tap("Up")
frames(3)
assert(#checker.Friends == 0 and graph.state == "Escape")
