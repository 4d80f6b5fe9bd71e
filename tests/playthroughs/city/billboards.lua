-- The billboard by the harbour shows its poster from the road behind it as well as from the shore.
local deer = require "lib/deer"

launch { scene = "City" }
named("Traffic").active = false
wait(1)

local board = nil
for _, o in ipairs(all("RandomSkinnedMesh")) do
  if deer.distance({ x = 134, y = o.object.position.y, z = -122 }, o.object.position) < 1 then board = o.object end
end
local yaw = board.rotation.y
for _, side in ipairs { 0, 180 } do
  local from = math.rad(yaw + side)
  deer.place(board.position.x + 12 * math.sin(from), board.position.z + 12 * math.cos(from), yaw + side + 180)
  wait(0.5)
  screenshot("billboard_" .. side)
  local middle = colors_at { { 640, 520 } }[1]
  assert(math.min(middle.r, middle.g, middle.b) < 200, ("the board is blank from %d degrees"):format(side))
end
