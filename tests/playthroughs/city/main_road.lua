-- From a calm town to level A: wrecking brings thrill, each level its cut-scene, and each cut-scene its police.
local deer, progress, vandal = require "lib/deer", require "lib/progress", require "lib/vandal"

launch { scene = "City" }
wait(1)
local thrill, cutscenes, police, status = find("ThrillManager"), find("CityTimelineManager"), find("EnemyManager"), find("DStatus")
local music = find("BGMManager").object:get("AudioSource")
assert(music.isPlaying and music.clip == "sound/music/level_e")

local function cut_scene(level)
  wait_until(function() return named("Police " .. level) end, 1)
  wait(0.5)
  assert(thrill.CurrentDisasterLV == level and time_scale() == 0 and not find("UIManager").object:get("Canvas").enabled)
end

local function back_in_play(level, seconds)
  wait_until(function() return time_scale() == 1 end, seconds)
  wait(1.5)
  assert(find("UIManager").object:get("Canvas").enabled and find("DInputManager").IsEnableInput and not cutscenes:IsTimelinePlaying())
  assert(music.isPlaying and music.clip == "sound/music/level_" .. level:lower())
end

local function present(kind)
  for _, enemy in ipairs(all("EnemyController")) do
    if enemy.enemyType == kind and enemy.HP > 0 then return true end
  end
end

progress.to_the_brink(1)
assert(vandal.attack(named("ClockTower"):get("ObjectHasHealthBar"), nil, 15) or thrill.CurrentDisasterLV == "D")
cut_scene("D")
assert(police.EnemyCount == 0)
tap("Escape")
back_in_play("D", 0.5)
assert(present("Sheep"))

local health, sheep, earned = status.DeerHP, police.EnemyCount, thrill.CurrentThrill
wait_until(function() return status.DeerHP < health end, 30)
screenshot("sheep")
for _ = 1, 15 do
  if police.EnemyCount == sheep then vandal.attack(vandal.nearest_police(200), nil, 2) end
end
assert(police.EnemyCount < sheep and #named("DiedBodies").children > 0 and thrill.CurrentThrill > earned)

deer.hub().IsNoDamage = true
for number, step in ipairs {
  { "C", "Car_Panda", function() click(named("Skip")) end, 0.5 },
  { "B", "Rabbit", function() pad("start", 1) frames(2) pad("start", 0) end, 0.5 },
  { "A", "SheepMuscle", function() end, 9 },
} do
  local level, newcomer, skip, seconds = table.unpack(step)
  assert(not present(newcomer))
  progress.to_the_brink(number + 1)
  for _ = 1, 15 do
    if thrill.CurrentDisasterLV ~= level then vandal.play() end
  end
  cut_scene(level)
  skip()
  back_in_play(level, seconds)
  assert(present(newcomer))
end
assert(find("CityNight").isNight and find("Lighting").night == 1)
screenshot("level_a")

quit()
launch { scene = "City" }
frames(2)
assert(find("ThrillManager").CurrentDisasterLV == "E")
assert(find("SaveDataManager"):Load("ReachedLV_B") and find("SaveDataManager"):Load("ReachedLV_A"))
