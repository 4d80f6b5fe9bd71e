-- A pickup's shaft of light fades out towards its sides: across the screen, the light that it adds rises and falls
-- by degrees, with no hard vertical edge where the shaft's surface turns away.
local deer = require "lib/deer"

launch { scene = "City", seed = 3 }
named("Traffic").active = false
named("Civilians").active = false  -- nothing moves through the view between the two reads below
wait(1)

local pickup = find("DEquipChanger").object.parent
local parts = {}
for _, child in ipairs(pickup.children) do parts[child.name] = child end
assert(parts.Shaft, "the pickup has no shaft of light")

-- The deer stands 9 m off, turned a little away (sets the stage), so that the shaft stands clear of it on the
-- screen. One row through the shaft's lower half is read with the shaft shown and hidden: what differs is its light.
local at = pickup.position
deer.place(at.x + 9, at.z, 0)
deer.place(at.x + 9, at.z, deer.bearing(at) + 16)
wait(1)
screenshot("glow_column")

local ROW = {}
for x = 100, 1180, 2 do ROW[#ROW + 1] = { x, 380 } end
local function brightness(color) return color.r + color.g + color.b end
parts.Display.active = false  -- the turning gun would differ between the reads
local lit = colors_at(ROW)
parts.Shaft.active = false
local bare = colors_at(ROW)
parts.Shaft.active, parts.Display.active = true, true

local added, most = {}, 0
for i = 1, #ROW do
  added[i] = brightness(lit[i]) - brightness(bare[i])
  most = math.max(most, added[i])
end
assert(most > 60, ("the shaft adds too little light to be seen (%d)"):format(most))
local steepest = 0
for i = 2, #ROW do steepest = math.max(steepest, math.abs(added[i] - added[i - 1])) end
assert(steepest < most * 0.45,
  ("the shaft's light ends in a hard edge: a step of %d in 2 pixels, against %d at its brightest"):format(steepest, most))
