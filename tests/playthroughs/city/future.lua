-- Through the open gate to the future, up to level A, into the air, and home again.
local deer, equipment, title = require "lib/deer", require "lib/equipment", require "lib/title"
local driving, zones = require "lib/driving", require "lib/zones"

launch { scene = "City", seed = 4 }
find("SaveDataManager"):Save("TimeTravelOpened", true)
quit()

launch { scene = "City", seed = 4 }
wait(1)
equipment.take("revolver")
zones.enter("TimeTravel")
tap("F")
wait(1.5)
screenshot("wormhole")
zones.arrive("City Future", 20)
assert(equipment.worn() == "", "the revolver came along")
assert(named("Minimap/Future Landmarks") and not named("Minimap/Landmarks"))
screenshot("arrival")

zones.enter("EnemyEditor")
tap("F") wait(0.3)
assert(time_scale() == 1, "the desk serves nobody who has not reached level B here")

-- Each level is brought within a shop's worth of thrill, and the deer butts the shop down.
local thrill, films = find("ThrillManager"), find("CityTimelineManager")
local LEVELS = { { "D", 20, "Sheep" }, { "C", 100, "Car_Panda_2" }, { "B", 240, "Rabbit_2" }, { "A", 460, "Koala_Big_Future_Mini" } }
for i, level in ipairs(LEVELS) do
  thrill:AddThrill(level[2] - 2 - thrill.CurrentThrill)
  deer.place(26, 11 * i - 57.5, -90)
  key("W", true) key("R", true)
  wait_until(function() return films:IsTimelinePlaying() end, 10)
  key("W", false) key("R", false)
  wait(0.5)
  tap("Escape")
  wait_until(function() return time_scale() == 1 end, 10)
  wait(1.5)
  local has_come = false
  for _, enemy in ipairs(all("EnemyController")) do has_come = has_come or enemy.enemyType == level[3] end
  assert(thrill.CurrentDisasterLV == level[1] and has_come, "level " .. level[1] .. " did not bring " .. level[3])
  if level[1] ~= "A" then for _, enemy in ipairs(all("EnemyController")) do destroy(enemy.object) end end
end
deer.place(30, 0, 90)
wait(9)
screenshot("level_a")
for _, enemy in ipairs(all("EnemyController")) do destroy(enemy.object) end
wait_until(function() tap("Space") return deer.state() == "Normal" end, 10)

-- A police hologram koala creeps nearer while it glares.
local koala = spawn("prefabs/enemies/holo_koala_mini", { x = 48, y = 0, z = 0 })
wait_until(function() return koala:get("StateGraph").state == "Glare Blow" end, 10)
local glaring_from = koala.position
wait(1)
assert(deer.distance(glaring_from, koala.position) > 1.2, "the koala glares from where it stopped")
destroy(koala)

zones.enter("EnemyEditor")
tap("F") wait(0.5)
assert(time_scale() == 0)
title.click("Edit")
wait(0.5)
screenshot("editor")
assert(named("Rabbit_2 B") and not named("Rabbit B"))
title.click("Menu Cover")
title.click("Close")
assert(time_scale() == 1)

-- The car that waits by the gate flies.
deer.place(86, -61.3, -90)
local car = driving.board().object
driving.hold({ "W" }, 4)
screenshot("flying")
assert(car.position.y > 4 and car.position.x < 66, "the car did not fly")
driving.get_off()
wait_until(deer.is_standing, 8)

zones.enter("TimeTravel")
screenshot("way_home")
tap("F")
zones.arrive("City", 20)
assert(deer.distance(zones.of("TimeTravel").position) < 8)
find("SaveDataManager"):Save("DoneCharaEdit", true)
quit()

title.launch()
title.click("Title Panel/Menu/Start")
zones.arrive("City Future")
