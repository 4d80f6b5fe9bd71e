-- The townspeople stroll, flee from havoc, and follow the deer as friends, greeting and dancing with it.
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
local graph = person:get("StateGraph")
local here = deer.position()
person:get("NavMeshAgent"):Warp({ x = here.x, y = here.y, z = here.z + 6 })
person.rotation = { x = 0, y = 180, z = 0 }  -- facing the deer
frames(2)
find("ThrillManager"):AddThrill(0.5)
-- One who flees wheels round on the spot.
wait(0.2)
local from, ahead = deer.position(), person.forward
local x, z = person.position.x - from.x, person.position.z - from.z
assert((x * ahead.x + z * ahead.z) / math.sqrt((x * x + z * z) * (ahead.x ^ 2 + ahead.z ^ 2)) > 0.5, "the passer-by is slow to turn and flee")
wait(2.3)
assert(graph.state == "Escape" and deer.distance(person.position) > 12)

-- Ten are befriended with the Up key, each as it stands in the deer's sight. Greeted and danced with, they answer.
local checker = find("DCivilChecker")
local friends = {}
for i = 2, 11 do
  local friend, yaw = people[i], 36 * i
  here = deer.position()
  friend:get("NavMeshAgent"):Warp({ x = here.x + 5 * math.sin(math.rad(yaw)), y = here.y, z = here.z + 5 * math.cos(math.rad(yaw)) })
  wait_until(function()
    deer.aim_at({ x = friend.position.x, y = friend.position.y + 0.9, z = friend.position.z })
    return checker.enemyController and checker.enemyController.object == friend
  end, 3)
  tap("Up")
  assert(friend:get("EnemyAgentController").IsFriend, "the Up key made no friend")
  table.insert(friends, friend)
end
assert(find("SteamAchievements"):IsUnlocked("Dead_or_Deer"), "ten friends are worth an achievement")

for _, step in ipairs { { "Left", "Greet" }, { "Right", "Dance" } } do
  tap(step[1])
  wait(0.5)
  screenshot(step[2]:lower())
  for _, friend in ipairs(friends) do assert(friend:get("Animator").state == step[2], "a friend did not " .. step[2]) end
  wait_until(function() return friends[1]:get("StateGraph").state == "Follow" end, 7)
end
wait_until(function() return deer.distance(friends[1].position) < 3.5 end, 6)

-- Up again, and a friend leaves.
local leaving = friends[1]
wait_until(function()
  deer.aim_at({ x = leaving.position.x, y = leaving.position.y + 0.9, z = leaving.position.z })
  return checker.enemyController and checker.enemyController.object == leaving
end, 3)
tap("Up")
assert(not leaving:get("EnemyAgentController").IsFriend and #checker.Friends == 9)
