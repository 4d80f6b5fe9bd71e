-- The townspeople stroll, flee from havoc, and follow the deer as friends through a greeting and a dance.
local deer = require "lib/deer"

launch { scene = "City" }
wait(0.5)
local people = named("Civilians").children
local starts = {}
for i, person in ipairs(people) do starts[i] = person.position end
wait(8)
local strolled = 0
for i, person in ipairs(people) do
  if deer.distance(person.position, starts[i]) > 1 then strolled = strolled + 1 end
end
assert(strolled > #people / 2)

local person = people[1]
local graph, enemy, agent = person:get("StateGraph"), person:get("EnemyController"), person:get("EnemyAgentController")
local here = deer.position()
person:get("NavMeshAgent"):Warp({ x = here.x, y = here.y, z = here.z + 6 })
frames(2)
find("ThrillManager"):AddThrill(0.5)
wait(2.5)
assert(graph.state == "Escape" and deer.distance(person.position) > 12)

enemy:ModeChange("Follow")
wait_until(function() return deer.distance(person.position) < 3.5 end, 6)
for _, mode in ipairs { "Greet", "Dance" } do
  enemy:ModeChange(mode)
  wait(0.5)
  assert(person:get("Animator").state == mode and agent.IsFriend)
  wait_until(function() return graph.state == "Follow" end, 7)
end
enemy:ModeChange("Escape")
assert(not agent.IsFriend)
