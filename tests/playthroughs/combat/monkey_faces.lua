-- Each butt makes the big monkey scowl and flush, and the next calms it again.
local deer = require "lib/deer"

launch { scene = "City", seed = 9 }
wait(1)
-- The foreman has come out, in front of the deer.
local monkey = deer.face("big_monkey", 3.5)
local here = deer.position()
wait(0.5)
local function scowls() return named("Face Cross") ~= nil and named("Face Calm") == nil end
assert(not scowls())
deer.aim_at({ x = monkey.position.x, y = here.y + 3, z = monkey.position.z })
tap("R")
wait_until(scowls, 1)
contact_sheet(monkey, "monkey scowls", { views = { { 180, 5 }, { 0, 5 } } })
-- It comes at the deer, which butts it again.
for _ = 1, 20 do
  deer.aim_at({ x = monkey.position.x, y = deer.position().y + 3, z = monkey.position.z })
  tap("R")
  wait(0.3)
  if not scowls() then break end
end
assert(not scowls(), "the second blow did not calm it")
