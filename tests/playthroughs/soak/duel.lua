-- Random input in the command duel. It is then fought to the end by reading the boss, and the boss is spared.
local duel, soak = require "lib/duel", require "lib/soak"

-- One step towards space from wherever the duel stands.
local function towards_space()
  if named("Skip") then
    click(named("Skip"))
  elseif named("Shoot") then
    tap("Right") tap("Space")
  elseif time_scale() == 0 or duel.manager().isPlayerLost or duel.playing() == "Mercy" then
    tap("Escape")
  elseif duel.telegraphed() then
    local command = duel.telegraphed()
    wait(0.9)
    duel.press(duel.answer_to(command))
    wait(2.8)
  elseif named("Player") and duel.fighter("Player").coolTimeLeft == 0 then
    duel.press("Guard")
    wait(1)
  end
  wait(0.3)
  return scene() == "Space"
end

-- Its pause menu closes again; the choice at its end is a way on.
local function unpause()
  for _ = 1, 4 do
    if time_scale() == 1 or not named("Player") or named("Shoot") then return end
    tap("Escape")
    wait(0.5)
  end
  error("the duel stays paused")
end

soak.run {
  scene = duel.SCENE,
  check = unpause,
  leave = function()
    wait_until(towards_space, 300)
    soak.arrive("Space")
  end,
}
