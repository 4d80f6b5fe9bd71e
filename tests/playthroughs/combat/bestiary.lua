-- Every animal of the two cities fights the deer with its own attack, and can be butted to death for a thrill
-- that grows with its durability (the koalas, which have the boss bar, bring none).
local deer, fight = require "lib/deer", require "lib/fight"

local ARENA = { x = 30, y = 0, z = 0 }  -- an open stretch of road

-- `from` is how far off it starts; `calm` ones attack only once hit; `body` is what its death leaves behind;
-- the projection of one that `glitches` changes its tint at each blow; one is `still` in that state of its graph (the
-- small hologram koala creeps nearer as it glares in the future alone); the toughest give their `durability`. The deer
-- stands still for each attack, which must reach it from where the animal stops.
local ANIMALS = {
  { "panda", from = 16, body = "Panda Car Body" },
  { "rabbit", from = 20, body = "Rabbit Body" },
  { "muscle_sheep", from = 4, body = "Muscle Sheep Body" },
  { "koala", from = 18, calm = true, body = "Koala Body", durability = 14 },
  { "cow", from = 10, calm = true, body = "Big Cow Body" },
  { "elephant", from = 12, calm = true, body = "Elephant Body" },
  { "tv_man", from = 6, calm = true },
  { "horse", from = 8, calm = true },
  { "zebra", from = 8, calm = true },
  { "panda_robot", from = 16, body = "Panda Robot Body" },
  { "hippo_rider", from = 20, body = "Hippo Rider Body" },
  { "holo_koala_mini", from = 18, body = "Mini Holo Koala Body", still = "Glare Blow" },
  { "holo_koala", from = 20, calm = true, body = "Holo Koala Body", glitches = true, durability = 20 },
  { "chrome_cow", from = 10, calm = true, body = "Chrome Cow Body" },
  { "big_horse", from = 12, calm = true, body = "Big Horse Body" },
  { "eel", from = 8, calm = true, body = "Eel Body" },
}

local function health() return find("DStatus") end
local function thrill() return find("ThrillManager").CurrentThrill end

-- Each animal meets a deer at full health.
local function stand_at(x, z)
  deer.hub().IsNoDamage = false
  wait_until(function() if deer.state() ~= "Normal" then tap("Space") end return deer.state() == "Normal" end, 10)
  deer.place(x, z, 90)
  health().DeerHP = 100  -- sets the stage
end

-- Sets the stage: police whom the city's rising level sends are sent away as they come, so that none of their
-- deaths can fall in the frame of the animal's own.
local POLICE = { Sheep = true, Car_Panda = true, Rabbit = true, SheepMuscle = true }
local function send_police_away(fought)
  for _, other in ipairs(all("EnemyController")) do
    if POLICE[other.enemyType] and other.object ~= fought then destroy(other.object) end
  end
end

-- Butts it to death, and gives the thrill that the death brought.
local function butt_to_death(enemy)
  local before
  local object = enemy.object
  fight.butt_until(function() return object.position end, function()
    send_police_away(object)
    if alive(enemy) and enemy.HP > 0 then before = thrill() return false end
    return true
  end, 60)
  return thrill() - before
end

launch { scene = "City", seed = 3 }
local fish, shrimp = find("HealthDunkleosteus"), named("Anomalocaris")
local fish_was, shrimp_was = fish.object.position, shrimp.position
for _, resident in ipairs(all("EnemyController")) do destroy(resident.object) end

for _, animal in ipairs(ANIMALS) do
  stand_at(ARENA.x, ARENA.z)
  local object = spawn("prefabs/enemies/" .. animal[1], { x = ARENA.x + animal.from, y = 0, z = ARENA.z })
  local enemy = object:get("EnemyController")
  if animal.calm then
    wait(1)
    assert(health().DeerHP == 100, "it attacked unprovoked")
    fight.butt_until(function() return object.position end, function() return enemy.HP < 100 end, 20)
  end
  if animal.still then
    wait_until(function() return object:get("StateGraph").state == animal.still end, 20)
    local from = object.position
    wait(1)
    assert(deer.distance(from, object.position) < 0.1, "it moves in " .. animal.still)
  end
  wait_until(function() return health().DeerHP < 100 end, 20)
  deer.hub().IsNoDamage = true  -- sets the stage: having felt its attack, the deer outlasts the rest of the fight
  if animal.glitches then
    local boxes = all("HitMaterialChanger")
    fight.butt_until(function() return object.position end, function()
      for _, box in ipairs(boxes) do if box.currentIndex ~= 0 then return true end end
    end, 20)
  end

  local durability = enemy.Durability
  assert(durability == (animal.durability or durability), animal[1] .. " has a durability of " .. durability)
  local thrill_of_its_kind = enemy.isBoss and 0 or durability + 0.3
  local gained = butt_to_death(enemy)
  assert(math.abs(gained - thrill_of_its_kind) < 1e-3, ("%s brought %f thrill at a durability of %f"):format(animal[1], gained, durability))
  wait(0.3)
  assert(animal.body and named(animal.body) or object:get("EnemyController").HP == 0, "it left no body")
  destroy(animal.body and named(animal.body) or object)
  for _, kind in ipairs { "EnemyController", "SheepMissile" } do
    for _, straggler in ipairs(all(kind)) do destroy(straggler.object) end
  end
end
assert(not named("Beam Target Object") and not find("BeamShot"), "the koala's beams outlived it")
assert(find("SteamAchievements"):IsUnlocked("Like_a_Truck"), "felling a giant koala earned nothing")

-- The fossils have been swimming all this while, and the fish bites and breaks.
assert(deer.distance(shrimp.position, shrimp_was) > 0.1 and deer.distance(fish.object.position, fish_was) > 0.1)
assert(deer.distance(shrimp.position, shrimp_was) < 19, "the anomalocaris left its circle")
wait_until(function() return fish.object.position.z > -148 and fish.object.position.x < 10 end, 45)
stand_at(fish.object.position.x + 12, fish.object.position.z + 4)
deer.hub().IsNoDamage = false
wait_until(function()
  local jaws = named("Bite").position
  deer.body().position = { x = jaws.x, y = deer.position().y, z = jaws.z }
  return health().DeerHP < 100
end, 4)
wait_until(function() return fish.object.position.z < -160 end, 20)
wait_until(function() return fish.object.position.z > -148 end, 45)
stand_at(fish.object.position.x + 3, fish.object.position.z + 7)
deer.hub().IsNoDamage = true  -- sets the stage, as above
fight.butt_until(function() return fish.object.position end, function() return not alive(fish) or fish.hasBreak end, 60)
wait(1)
assert(find("SteamAchievements"):IsUnlocked("Dunkleosteus"), "breaking the fish earned nothing")
