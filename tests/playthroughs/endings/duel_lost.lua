-- Losing the duel and trying again; the first loss is the only one; sparing the boss leads to space.
local duel = require "lib/duel"

launch { scene = duel.SCENE, seed = 5 }
duel.skip_opening()
duel.press("Quick")
wait(1)
assert(not duel.manager().isPlayerAttacked, "a command was taken during the cool-down")

duel.await_stamina()
tap("Escape")
duel.press("Quick")
assert(time_scale() == 0 and not duel.manager().isPlayerAttacked, "a command was taken in the pause menu")
tap("Escape")
duel.press("Quick")
wait_until(function() return duel.manager().isPlayerLost end, 120)
-- The commands' keys, still pressed as the loss comes, move nothing on its panel; its first button then has the mark.
for _ = 1, 3 do tap("Up") end
wait(0.7)
assert(find("SelectableButtonManager").CurrentSelectedButton.object.name == "Retry")
local boss = duel.fighter("Boss")
local health = boss.HP
duel.fighter("Player"):AttackCheck(1)
wait(6)
assert(boss.HP == health and duel.fighter("Player").HP == 0 and not duel.playing(), "a blow landed after the loss")
screenshot("lost")

tap("Escape")
duel.skip_opening()
assert(duel.fighter("Player").HP == 100)
wait_until(duel.telegraphed, 6)

duel.manager():DebugCommandSucceed()
frames(2)
click(named("Skip"))
frames(3)
duel.choose("Spare")
wait(0.5)
tap("Escape")
wait_until(function() return scene() == "Space" end, 30)
