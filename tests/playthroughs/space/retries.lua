-- Deaths add hearts and skip waves until the game is quit; menus hold the battle; the choir keeps its turns.
local deer = require "lib/deer"

local function manager() return find("SpaceManager") end
local function battle() return manager().battleTimeline end

-- The deer waits among the enemies for the blow that kills it.
local function die_and_retry()
  local hearts = manager().hCount
  find("DStatus").DeerHP = 1  -- sets the stage: a deer on its last legs
  wait_until(function() return find("BrambokManager").CurrentSTATE == "Dead" end, 60)
  wait(0.5)
  find("SteamAchievements"):DoAchievements(false)
  wait(0.3)
  assert(not battle().isPlaying, "the battle went on without the deer")
  tap("Escape")
  wait_until(function() return manager() and manager().hCount == hearts + 1 end, 10)
  wait(0.3)
end

local function skip_arrival()
  wait_until(function() return find("CityTimelineManager").currentTimeline end, 1)
  wait(0.3)
  tap("Escape")
  wait_until(function() return battle().isPlaying end, 1)
end

launch { scene = "Space", seed = 1 }
skip_arrival()
wait(3)  -- the menu does not open at the very start of a scene
tap("Escape")
local paused_at = battle().time
wait(0.5)
assert(battle().time == paused_at and not battle().isPlaying)
tap("Escape")
assert(battle().isPlaying)

for hearts = 2, 10 do
  die_and_retry()
  if hearts <= 3 then skip_arrival() end
  local start = hearts > 9 and 108 or hearts > 3 and 52 or 0
  assert(battle().isPlaying and math.abs(battle().time - start) < 2, ("%d hearts began at %f"):format(hearts, battle().time))
  assert(find("DStatus").MaxHP == 30 * hearts)
end

-- Each kind leaves a body, which soon goes.
deer.hub().IsNoDamage = true  -- sets the stage: the deer outlives the battle from here on
for _, kind in ipairs { "sheep", "bear", "walker", "muscle_sheep", "koala", "monkey", "deer", "dog" } do
  local enemy = spawn("prefabs/enemies/you/" .. kind, { x = 0, y = 0, z = 10 }):get("EnemyController")
  frames(2)
  enemy.HP = 1  -- sets the stage: one shot is enough
  local bodies
  key("R", true)
  wait_until(function()
    if not alive(enemy) or enemy.HP <= 0 then return true end
    bodies = #all("DeadBody")
    deer.turn_to(enemy.object.position)
  end, 10)
  key("R", false)
  frames(2)
  assert(#all("DeadBody") == bodies + 1, kind .. " left no body")
end
wait_until(function() return not find("DeadBody") end, 5)

wait_until(function() return battle().time >= 143.6 end, 60)
wait(2.6)
local mouths = named("Choir"):get("MouseLaserController")
assert(mouths.MouthWeights[1] == 100 and mouths.MouthWeights[3] == 0, "the mouths did not open in turn")
wait(1)
assert(#all("BeamShot") == 1)
wait(1.6)
assert(mouths.MouthWeights[1] == 0, "the first mouth stayed open after its laser")

quit()
launch { scene = "Space" }
frames(2)
assert(manager().hCount == 1, "the hearts outlived the game")

skip_arrival()
find("SteamAchievements"):Unlock("The_Trudeer_Show")
deer.hub().IsNoDamage = true  -- sets the stage, as above
wait_until(function() return battle().time >= 166.5 end, 180)
wait(1)
tap("Escape")
wait_until(function() return scene() == "Hospital" end, 6)
