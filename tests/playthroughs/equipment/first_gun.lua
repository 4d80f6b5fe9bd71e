-- A new player runs straight ahead into the first gun, sees its cut-scene once, and shoots a sheep.
local deer, equipment = require "lib/deer", require "lib/equipment"

launch { scene = "City" }
wait(1)
key("W", true)
wait_until(function() return named "EquipButton" end, 5)
key("W", false)
screenshot("offered")
tap("F")
wait(0.2)
assert(named "Gun Story" and time_scale() == 0)
wait_until(function() return not named "Gun Story" and time_scale() == 1 end, 10)
assert(equipment.worn() == "DesertEagle")

-- Every pickup lies in the open, on the ground where it was put. A secret box's lock is none.
for _, pickup in ipairs(all("DEquipChanger")) do
  local at = pickup.object.position
  local below = raycast({ x = at.x, y = at.y + 1.5, z = at.z }, { x = 0, y = -1, z = 0 }, 3, { "Default", "Ground" })
  assert(pickup.object.name == "Lock" or below and at.y > 0.9 and at.y < 1.6 and at.y - below.point.y > 0.9, pickup.EquipType)
end

equipment.hold("F", 1.1)
wait(0.5)
tap("F") wait(0.2)
assert(equipment.worn() == "DesertEagle" and not named "Gun Story")

-- The camera is only turned its way: the aim does the rest.
for _, distance in ipairs { 5, 10, 20 } do
  deer.place(0, -50, 0)
  local sheep = spawn("prefabs/enemies/sheep", { x = 0, y = 0, z = distance - 50 }):get("EnemyController")
  sheep.object:get("StateGraph").enabled = false
  deer.look(2)
  wait(0.3)
  key("R", true)
  local ok = pcall(wait_until, function() return not alive(sheep) or sheep.HP <= 0 end, 3)
  key("R", false)
  assert(ok, "missed at " .. distance)
end
