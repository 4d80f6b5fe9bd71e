-- A police sheep finds its way to the deer, warns, strikes, is knocked flying, gets up and dies into a body.
local deer = require "lib/deer"

launch { scene = "City" }
wait(1)
local manager, status = find("EnemyManager"), find("DStatus")
manager:EnemySpawnAt(named("Spawn 1"), "Sheep", 1)
local sheep = named("Enemies").children[1]
local enemy, graph = sheep:get("EnemyController"), sheep:get("StateGraph")
assert(manager.EnemyCount == 1 and deer.distance(sheep.position) > 60)
local function counted() return named("Enemy Count"):get("UIText").text end
frames(1)
assert(counted() == "ENEMY:1", counted())

-- The clock tower and the square are in its way.
wait_until(function() return graph.state == "Whack" end, 25)
local health = status.DeerHP
deer.look(deer.bearing(sheep.position) + 35, 14)
wait(0.5)
assert(named("Warning") and status.DeerHP == health, "it warns before it strikes")
wait_until(function() return status.DeerHP < health end, 1)

local function butt()
  local before = enemy.HP
  deer.body().rotation = { x = 0, y = deer.bearing(sheep.position), z = 0 }
  key("R", true)
  wait_until(function() return not alive(enemy) or enemy.HP < before end, 1)
  key("R", false)
end

wait(0.8)
butt()
wait(1)
assert(sheep:get("Topple").IsDown and deer.distance(sheep.position) > 5, "it is knocked flying")
wait_until(function() return graph.state == "Whack" end, 12)
assert(sheep.up.y > 0.99, "it is back on its feet")

local thrill = find("ThrillManager").CurrentThrill
butt()
frames(2)
assert(not alive(sheep) and manager.EnemyCount == 0 and counted() == "ENEMY:0")
assert(math.abs(find("ThrillManager").CurrentThrill - thrill - 1) < 0.01, "its durability and 0.3")
local body = named("DiedBodies").children[1]
wait(1)
assert(named("Headline"), "the last of the police brings the banner")
screenshot("extinction")
wait(4)
local pelvis = body.children[#body.children].children[1]
assert(pelvis.position.y > 0 and pelvis.position.y < 1, "the body lies on the ground")
assert(not named("Headline"))
