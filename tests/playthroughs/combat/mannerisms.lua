-- The big cow turns her head to watch the deer go by; the koala puffs itself up as it wakes; a struck sheep stands where it
-- was hit until its flinch is over; the foreman drums its chest, shaking dust from its fur, before it slams; the hologram
-- koala of the future drifts after the deer while it glares, but keeps its distance, and the small ones edge nearer.
local deer, equipment = require "lib/deer", require "lib/equipment"

-- Shoots at an enemy until a shot lands.
local function shoot(enemy, height)
  local object = enemy.object
  wait_until(function()
    local at = object.position
    deer.turn_to { x = at.x, y = at.y + height, z = at.z }
    tap("R")
    return enemy.HP < 100
  end, 4)
end

launch { scene = "City", seed = 3 }
named("Traffic").active = false
wait(0.5)
equipment.take("revolver")

local function under(parent, name)
  for _, child in ipairs(parent.children) do
    if child.name == name then return child end
    local found = under(child, name)
    if found then return found end
  end
end

-- How nearly the bone looks at the deer, flat: 1 straight at it.
local function regard(bone)
  local from, to, ahead = bone.position, deer.position(), bone.forward
  local x, z = to.x - from.x, to.z - from.z
  return (x * ahead.x + z * ahead.z) / math.sqrt((x * x + z * z) * (ahead.x ^ 2 + ahead.z ^ 2))
end

local cow = named("Big Cow")
local head, at, ahead = under(cow, "Head"), cow.position, cow.forward
deer.place(at.x + 10 * (ahead.x - ahead.z), at.z + 10 * (ahead.z + ahead.x), 0)
wait(1)
assert(regard(head) > 0.9, "the cow does not watch the deer")

local koala = named("Koala")
local body = under(koala, "Body")
deer.place(koala.position.x + 25, koala.position.z + 25, 225)
shoot(koala:get("EnemyController"), 1.5)
wait(1)
assert(body.scale.y > 1.1, "the koala did not puff itself up")
wait(3)
assert(math.abs(body.scale.y - 1) < 0.01, "the koala stayed puffed up")

for _, resident in ipairs(all("EnemyController")) do destroy(resident.object) end
deer.place(30, 0, 90)
local sheep = spawn("prefabs/enemies/sheep", { x = 52, y = 0, z = 0 })
wait(1.5)
shoot(sheep:get("EnemyController"), 0.6)
wait(0.2)
local struck = sheep.position
wait(0.35)
assert(deer.distance(sheep.position, struck) < 0.05, "the sheep walked on through its flinch")
destroy(sheep)

local foreman = spawn("prefabs/enemies/big_monkey", { x = 52, y = 0, z = 0 })
local dust = under(foreman, "Chest Dust"):get("ParticleSystem")
wait_until(function()
  find("DStatus").DeerHP = 100
  return dust.isPlaying
end, 15)

launch { scene = "City Future", seed = 3 }
named("Traffic").active = false
wait(0.5)
equipment.take("revolver")
local koala = named("Holo Koala")
local home = koala.position
deer.place(home.x + 30, home.z, -90)
wait(0.5)
shoot(koala:get("EnemyController"), 1.5)
wait(12)
local gap = deer.distance(koala.position, home)
assert(gap > 8, "the koala stayed where it was")
find("DStatus").DeerHP = 100
deer.place(koala.position.x + 10, koala.position.z, -90)
local stand = koala.position
wait(2)
assert(deer.distance(koala.position, stand) < 0.5, "the koala came nearer than its stand-off")

for _, resident in ipairs(all("EnemyController")) do destroy(resident.object) end
deer.place(30, 0, 90)
local mini = spawn("prefabs/enemies/holo_koala_mini", { x = 44, y = 0, z = 0 })
local glare = mini:get("StateGraph")
wait_until(function()
  find("DStatus").DeerHP = 100
  return glare.state == "Glare Rest"
end, 10)
assert(deer.distance(mini.position) < 12, "the small koala kept its distance while it glared")
