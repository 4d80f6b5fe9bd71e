-- Two Tenth Deer at once: while one slashes or butts, the other's volley lands shots a few tenths of a second
-- apart, which no shot's own interval refuses. The deer's moment of safety after each blow does, so that it loses
-- health no more than once in each half second, however many blows land in it.
local deer = require "lib/deer"

local WINDOW = 0.5  -- seconds

launch { scene = "City", seed = 3 }
for _, resident in ipairs(all("EnemyController")) do destroy(resident.object) end
deer.place(30, 0, 90)
local status = find("DStatus")

-- Sets the stage: the two ten metres off, side by side.
local graphs = {
  spawn("prefabs/enemies/tenth_deer", { x = 40, y = 0, z = -2 }):get("StateGraph"),
  spawn("prefabs/enemies/tenth_deer", { x = 40, y = 0, z = 2 }):get("StateGraph"),
}
local function both_striking()
  return graphs[1].state:find(" Blow$") ~= nil and graphs[2].state:find(" Blow$") ~= nil
end

local blows, together, before, frame = {}, false, status.DeerHP, 0
wait_until(function()
  frame = frame + 1
  if status.DeerHP < before then
    blows[#blows + 1] = frame / 60
    together = together or both_striking()
  end
  before = status.DeerHP
  return together and #blows >= 6
end, 30)

for i = 2, #blows do
  local apart = blows[i] - blows[i - 1]
  assert(apart >= WINDOW - 0.02, string.format("hurt twice in %.2f s", apart))
end
