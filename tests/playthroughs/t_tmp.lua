local deer = require "lib/deer"
launch { scene = "City", seed = 8 }
wait(1)
local cow = named("Big Cow")
local at, ahead = cow.position, cow.forward
deer.place(at.x + ahead.x * 9, at.z + ahead.z * 9, math.deg(math.atan(-ahead.x, -ahead.z)))
deer.run_to(cow.position, 4, 3)
deer.aim_at(cow.position)
tap("R") wait(0.5) print("HP", cow:get("EnemyController").HP)
local last
for i = 1, 600 do frames(1) local s = cow:get("StateGraph").state if s ~= last then print(i, s, deer.distance(cow.position)) last = s end end
screenshot("cow")
