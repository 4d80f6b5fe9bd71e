-- The whole game from an empty data folder: the title, the character edit, the City to level A, a quit and a return,
-- the boss dog, the time gate, the future to level A, the boss deer, the duel, space and the hospital, to the credits.
local achieved, boss_deer, boss_dog, deer = require "lib/achieved", require "lib/boss_deer", require "lib/boss_dog", require "lib/deer"
local duel, edit, progress, space = require "lib/duel", require "lib/character_edit", require "lib/progress", require "lib/space"
local time_gate, title, vandal, zones = require "lib/time_gate", require "lib/title", require "lib/vandal", require "lib/zones"

-- The title and the character edit, by the mouse.
title.launch { seed = 2 }
screenshot("title")
title.click("Start")
edit.arrive("Character Edit")
edit.make_somebody(edit.mouse)
screenshot("character_edit")
edit.mouse("Save And Go")
wait_until(function() return named "Question" end, 30)
edit.mouse("Yes")
edit.arrive("City")

-- The first visit begins with the sleepy police of level E.
zones.watch_cutscene("first_visit", 1.2)
assert(achieved("Self_sacrifice"), "the first visit's cut-scene gave nothing")

-- The City, wrecked up to level A.
deer.hub().IsNoDamage = true
progress.raise_to_a("city")
assert(find("SaveDataManager"):Load("ReachedLV_A"))
quit()

-- Back another day: the title's Start goes straight to the City, where the boss dog now waits at its gate.
title.launch { seed = 2 }
title.click("Start")
zones.arrive("City")
assert(progress.level() == "E")
find("DStatus").Durability = 1000
boss_dog.challenge()
zones.watch_cutscene("boss_dog", 1.1)
boss_dog.break_an_arm()
boss_dog.break_an_arm()
boss_dog.watch_fall("boss_dog_fall")
boss_dog.finish()
wait(1)
screenshot("boss_dog_down")
assert(achieved("Town_Musicians_of_Bremen"))

-- The time gate, and through it.
time_gate.carry_dog("time_gate")
time_gate.stand_on_switch()
zones.enter("TimeTravel")
tap("F")
zones.arrive("City Future", 20)
screenshot("future")

-- The future, wrecked up to level A, brings a giant koala and opens the tower's gate.
deer.hub().IsNoDamage = true
progress.raise_to_a("future")
local koala = wait_until(function()
  for _, enemy in ipairs(all("EnemyController")) do
    if enemy.enemyType == "Koala_Big_Future_Mini" then return enemy end
  end
end, 10)
assert(vandal.attack(koala, nil, 90), "the giant koala outlasted the deer")
screenshot("koala_down")
assert(achieved("Like_a_Truck"))
wait_until(function() return zones.of("BossDeer") end, 5)
deer.hub().IsNoDamage = false
zones.enter("BossDeer")
tap("F")
zones.arrive(boss_deer.ARENA, 15)
boss_deer.skip()

-- The two deer on the tower, fought with the gun that the first one drops.
find("DStatus").Durability = 1000
boss_deer.take_dropped_gun()
screenshot("boss_deer")
boss_deer.fight_until_cut_scene()
boss_deer.skip()
boss_deer.fight_until_cut_scene()
assert(boss_deer.health("Tenth Deer") == 0 and boss_deer.health("Eleventh Deer") == 0, "the fight ended early")
screenshot("boss_deer_end")
boss_deer.skip()
zones.arrive(duel.SCENE)

-- The duel, won by reading the boss, who is spared.
duel.skip_opening()
duel.win(0.9, { duel.press })
screenshot("duel_won")
duel.choose("Spare")
wait(0.5)
tap("Escape")
zones.arrive("Space", 30)

-- Space, to the sunrise, and the hospital's credits.
space.arrive()
space.fight_to_the_end("space")
assert(space.cutscene().object.name == "Sunrise")
screenshot("sunrise")
wait_until(function() return scene() == "Hospital" end, 60)
wait_until(function() return named("End Buttons") end, 50)
screenshot("credits")
assert(achieved("The_Trudeer_Show"))

-- Back to the title, which now offers the boss fight, and on with the game in the era that was left last.
wait(1)
click(named("To Title"))
title.arrive()
assert(named("Boss"), "the title does not offer space again")
screenshot("title_again")
title.click("Start")
zones.arrive("City Future")
assert(time_scale() == 1 and deer.state() == "Normal" and find("DInputManager").IsEnableInput)
deer.run_to({ x = deer.position().x, z = deer.position().z + 10 }, 1, 4)
screenshot("playing_on")
