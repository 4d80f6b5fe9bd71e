-- Butted, the big cow comes after the deer and stomps: the blow is an attack of her animator's, and it throws the
-- loose things round her feet.
local deer = require "lib/deer"

launch { scene = "City", seed = 8 }
wait(1)
local cow = named("Big Cow")
local animator = cow:get("Animator")
local function attack_flag() return animator:GetParameter("isAttacking") == 1 end
local at, ahead = cow.position, cow.forward
deer.place(at.x + ahead.x * 9, at.z + ahead.z * 9, math.deg(math.atan(-ahead.x, -ahead.z)))
deer.run_to(cow.position, 4, 3)
deer.aim_at(cow.position)
tap("R")
-- Sets the stage: loose crates where her hooves come down.
local crates = {}
local stomped, attacking = false, false
wait_until(function()
  if cow:get("StateGraph").state == "Stomp Blow" and not stomped then
    stomped = true
    local hooves = named("Big Cow/Stomp Collider").position
    for i = 1, 3 do table.insert(crates, spawn("prefabs/loose_crate", { x = hooves.x + i * 1.2 - 2.4, y = hooves.y + 0.4, z = hooves.z })) end
  end
  attacking = attacking or (animator.applyRootMotion and attack_flag())
  return stomped and cow:get("StateGraph").state == "Stomp Rest"
end, 15)
assert(attacking, "the stomp was not an attack of the animator's")
assert(not attack_flag() and not animator.applyRootMotion, "she stayed in her attack")
local flung = 0
for _, crate in ipairs(crates) do
  if crate.position.y > 1 then flung = flung + 1 end
end
assert(flung == #crates, flung .. " of the crates were thrown")
