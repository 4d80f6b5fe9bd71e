-- The antlers stick only to what the deer's body can reach. Standing at the clock tower's door and aiming up at
-- the tower, the aim starts beyond the door's arch; still it is the tower that is marked, not what stands behind it,
-- and the antlers stick to its front.
local deer = require "lib/deer"

launch { scene = "City" }
find("ThrillManager").maxLevel = "E"
named("Traffic").active = false
wait(1)

local tower = named("ClockTower")
local at, ahead = tower.position, tower.forward
local facing = math.deg(math.atan(-ahead.x, -ahead.z))
deer.place(at.x + ahead.x * 3.5, at.z + ahead.z * 3.5, facing)
deer.look(facing, -5)
wait(0.5)
local rays, head = find("RayController"), find("HeadController")
assert(rays.stickObj == tower, "the aim marks " .. (rays.stickObj and rays.stickObj.name or "nothing"))
key("E", true)
wait_until(function() return head.IsStuck end, 1.5)
local mark = head.currentStuckPosiObj.position
strip("reach", 6, 0.25)
key("E", false)
local out = (mark.x - at.x) * ahead.x + (mark.z - at.z) * ahead.z
assert(out > 0, ("the antlers stuck %.1f m behind the tower's front"):format(-out))
