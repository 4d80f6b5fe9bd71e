-- A deer with its back to the koala sees its beams coming: the waking koala is marked at the edge of the screen
-- before its beams are lit, the mark stays in the beams' colour until they land, and the beams that sweep past the
-- camera onto the deer leave the view clear.
local deer, fight = require "lib/deer", require "lib/fight"

launch { scene = "City", seed = 5 }
local status = find("DStatus")
local koala = named("Koala")
local at, graph = koala.position, koala:get("StateGraph")
local arrows = find("DangerArrows").object

local function arrow()
  for _, shown in ipairs(arrows.children) do
    if shown.active then return shown end
  end
end

-- Points over the whole screen, and the share of them that differ much from what they were.
local GRID = {}
for x = 40, 1240, 80 do
  for y = 40, 680, 80 do GRID[#GRID + 1] = { x, y } end
end
local function covered(before)
  local changed = 0
  for i, now in ipairs(colors_at(GRID)) do
    local was = before[i]
    if math.abs(now.r - was.r) + math.abs(now.g - was.g) + math.abs(now.b - was.b) > 90 then changed = changed + 1 end
  end
  return changed / #GRID
end

-- The deer butts the dozing koala awake, and is set down 18 m off with its back to it (sets the stage), where the
-- camera stands between the two and the beams' first aim is close to the lens.
deer.place(at.x + 10, at.z + 10, 0)
fight.butt_until(function() return at end, function() return graph.state ~= "Doze" end, 10)
local toward = deer.bearing(at)
deer.place(at.x - 18 * math.sin(math.rad(toward)), at.z - 18 * math.cos(math.rad(toward)), toward + 180)

assert(graph.state == "Wake" and not find("BeamShot"), "the beams were lit before the deer had turned its back")
local mark = arrow()
assert(mark, "nothing on the screen told of the koala waking behind the deer")
assert(mark.position.y < -200, "the mark points elsewhere than behind the deer")
screenshot("koala_warning_wake")

-- The deer stands still, and so does the camera: what changes in the view is the beams. The view is read back
-- every third frame, which is often enough for a sweep that passes the lens in a fraction of a second.
local view = colors_at(GRID)
local worst, frame = 0, 0
wait_until(function()
  assert(arrow(), "the mark went out before the beams landed")
  frame = frame + 1
  if frame % 3 == 0 then worst = math.max(worst, covered(view)) end
  return status.DeerHP < 100
end, 8)
assert(graph.state == "Glare")
assert(worst < 0.25, ("the beams covered %d%% of the view on their way to the deer"):format(math.floor(worst * 100)))
local pink, color = find("BeamShot").object:get("BeamParam").BeamColor, arrow():get("UIImage").color
assert(math.abs(color.r - pink.r) + math.abs(color.g - pink.g) + math.abs(color.b - pink.b) < 0.05,
  "the mark is not in the beams' colour")
screenshot("koala_warning_beam")

-- The camera turned onto the koala (sets the stage) shows it, and the mark goes.
deer.look(toward)
wait(0.3)
assert(not arrow(), "the koala in view is marked still")
