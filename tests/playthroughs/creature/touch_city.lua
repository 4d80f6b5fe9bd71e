-- In the City, with fingers alone: look around, walk, swing by the neck, get up, and pause.
launch { scene = "City" }
wait(2.2)
local deer, camera = find("BrambokManager"), named("Main Camera")

local function button(name) return find("TouchButtonManager")["Button_" .. name] end
local function at(name) return button(name).object:get("UIRect").screenPosition end
local function shows(name) return button(name).IsEnabled end
local function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2) end
local function turn(from, to) return (to - from + 180) % 360 - 180 end

local function tap_button(name)
  assert(shows(name), name .. " is not showing")
  touch(9, at(name).x, at(name).y)
  touch(9)
  frames(2)
end

local function drag(pixels, steps)
  local before = camera.rotation.y
  for step = 0, steps do
    touch(2, 560 + pixels * step / steps, 500)
    frames(1)
  end
  touch(2)
  wait(0.5)
  return turn(before, camera.rotation.y)
end

assert(math.abs(turn(deer.object.rotation.y, camera.rotation.y)) < 1, "the camera starts behind the deer")
local slow, flick = drag(160, 40), drag(-80, 2)
assert(slow > 20 and math.abs(slow + 2 * flick) < 0.5, "the turn is in proportion to the drag")

local start = deer.DPosition
local ring = find("TouchStick").ring.screenPosition
touch(1, ring.x, ring.y)
touch(1, ring.x, ring.y + 80)
wait(1.5)
touch(1)
assert(distance(start, deer.DPosition) > 3)
screenshot("walking")

-- The neck's toggle holds on by itself, and the camera keeps the flying deer in sight.
wait_until(function() return shows("Neck") end, 1)
start = deer.DPosition
tap_button("Neck")
wait_until(function() return deer.CurrentSTATE == "Ragdoll" end, 2)
for _ = 1, 120 do
  frames(1)
  assert(distance(camera.position, deer.DPosition) < 10)
end
screenshot("hanging")
assert(distance(start, deer.DPosition) > 8 and button("Neck").isDown and not shows("Jump"))
tap_button("Jump_Ragdoll")
assert(not button("Neck").isDown)
wait(2)
tap_button("Jump_Ragdoll")
assert(deer.CurrentSTATE == "Normal" and shows("Jump"))

tap("Escape")
assert(time_scale() == 0 and not find("TouchOverlay").shown)
wait(0.3)
tap("Escape")
assert(time_scale() == 1 and find("TouchOverlay").shown)
