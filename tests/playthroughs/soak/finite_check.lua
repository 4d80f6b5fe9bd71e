-- The soak's check of the numbers finds a placement that has overflowed, and names the object.
local soak = require "lib/soak"

launch { scene = "City" }
wait(1)
soak.assert_finite()
local camera = find("Camera").object
camera.parent.scale = { x = 3e38, y = 3e38, z = 3e38 }
local ok, message = pcall(soak.assert_finite)
assert(not ok and message:find("Camera Rig/Pivot/Main Camera: position", 1, true), message)
quit()
