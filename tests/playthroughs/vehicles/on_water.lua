-- A car driven off the quay is borne up by the sea, and its skids leave no marks on the water.
local deer, driving = require "lib/deer", require "lib/driving"

launch { scene = "City" }
find("ThrillManager").maxLevel = "E"
named("Traffic").active = false
wait(1)

local quay = raycast({ x = 60, y = 20, z = -160 }, { x = 0, y = -1, z = 0 }, 40, { "Ground" })
local sea_bed = raycast({ x = 60, y = 20, z = -176 }, { x = 0, y = -1, z = 0 }, 40, { "Ground" })
assert(quay.point.y > 0 and sea_bed.point.y < -2, "the quay is not where it was")
driving.park("small_car", 60, -160, 180)
local car = driving.board()
key("W", true)
wait_until(function() return car.object.position.z < -178 end, 8)
local marks, slid = find("SkidmarksManager").MarkCount, 0
key("D", true)
for _ = 1, 120 do
  frames(1)
  slid = math.max(slid, math.abs(car.SlideSpeed))
end
screenshot("skid_at_sea")
key("D", false)
key("W", false)
assert(slid > find("SolidWheelSkidmarks").MinimalSkidMarksSlideSpeed, "it never skidded")
assert(find("SkidmarksManager").MarkCount == marks, "the sea was marked")
