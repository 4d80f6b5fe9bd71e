-- In this edition no enemy that the player meets wears the police look: caps, plates and light bars are hidden,
-- batons are sticks and patrol cars wear taxi paint. Seen on the police of the space battle and on their bodies as
-- the antlers shoot them down, and on the boss dog, its cars and the dog that spins, alive and dead.
local boss_dog, space, zones = require "lib/boss_dog", require "lib/space", require "lib/zones"

local HIDDEN = { "^PoliceCap", "^light bar$", "^license plates$" }

local function material(renderer) return tostring(renderer.materials[1]) end

-- The path of the first part that still looks like the police, or nil.
local function police_part(object)
  local renderer = object:get("MeshRenderer")
  if renderer and renderer.enabled then
    for _, name in ipairs(HIDDEN) do
      if object.name:find(name) then return object.name end
    end
    if object.name:find("^cop_seperate_mesh") and not material(renderer):find("TaxiCarMat") then return object.name end
    if object.name == "default" and object.parent.name == "BELMOT_POLICE_BATON" and not material(renderer):find("PoliceWoodStick") then
      return "baton"
    end
  end
  for _, child in ipairs(object.children) do
    local found = police_part(child)
    if found then return object.name .. "/" .. found end
  end
end

local function assert_plain(object, what)
  local part = police_part(object)
  assert(not part, what .. " shows " .. tostring(part))
end

local seen = {}
local function look_at_everyone()
  for _, enemy in ipairs(all("EnemyController")) do
    seen[enemy.enemyType] = true
    assert_plain(enemy.object, enemy.enemyType)
  end
  for _, body in ipairs(named("DiedBodies").children) do assert_plain(body, "the body " .. body.name) end
end

launch { scene = "Space", seed = 3 }
space.arrive()
local _, shot_down = space.fight_to_the_end(nil, look_at_everyone)
for _, kind in ipairs { "You_Sheep", "You_Bear", "You_Sheep_Muscle", "You_Dog" } do assert(seen[kind], kind .. " never came") end
assert(shot_down.You_Sheep, "the antlers shot nothing down")

-- The boss dog's gate, opened by a saved level (the stage); the fight is the antlers' alone. The dog that leaps off
-- to spin is checked with the giant, on which it waits.
launch { scene = "City", seed = 1 }
boss_dog.reach_level_a()
find("DStatus").Durability = 1000
boss_dog.challenge()
zones.watch_cutscene("entrance", 1.1)
assert_plain(find("BossDog").object, "the boss dog")
boss_dog.break_an_arm()
boss_dog.break_an_arm()
boss_dog.finish()
wait_until(function() return named("Dog Body") end, 10)
assert_plain(named("Dog Body"), "the dog's body")
