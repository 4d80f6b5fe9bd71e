-- The muscle sheep stands its ground while it throws sheep: shoved meanwhile, it is back where it stood when done.
local deer = require "lib/deer"

launch { scene = "City", seed = 10 }
wait(1)
-- A muscle sheep, too far off for anything but throwing.
local sheep = deer.face("muscle_sheep", 50)
local animator = sheep:get("Animator")
wait_until(function() return animator.state == "Missiles" end, 20)
local stood = sheep.position
wait(0.3)
-- Sets the stage: something shoves it mid-throw.
local shoved = { x = stood.x + 1.5, y = stood.y, z = stood.z }
sheep.position = shoved
-- Back to where it began the throw, which it may have stepped into.
wait_until(function() return deer.distance(stood, sheep.position) < 0.5 end, 5)
assert(animator.state ~= "Missiles", "it left the spot where it was shoved before the throw was over")
