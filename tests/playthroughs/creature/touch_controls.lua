-- Fingers work the stick and the buttons together, and the layout follows the situation.
local probe, manager

local function at(name) return named(name):get("UIRect").screenPosition end
local function shows(name) return named(name):get("UIImage").enabled end

local function press(finger, name)
  touch(finger, at(name).x, at(name).y)
  frames(1)
end

local function lift(finger)
  touch(finger)
  frames(1)
end

local function tap_button(name)
  press(9, name)
  lift(9)
end

for _, size in ipairs { { 2400, 1080 }, { 1024, 768 }, { 1280, 720 } } do
  launch { scene = "Controls", size = size }
  frames(2)
  probe, manager = find("InputProbe"), find("TouchButtonManager")
  assert(not find("TouchOverlay").shown)

  -- One finger steers, one jumps and one looks around, all at once.
  local ring = at("Ring")
  press(1, "Ring")
  assert(find("TouchOverlay").shown)
  touch(3, size[1] / 2, size[2] / 2)
  frames(1)
  touch(1, ring.x, ring.y + size[2] / 3)
  press(2, "Jump")
  assert(probe.move.y > 0.99 and math.abs(probe.move.x) < 0.01 and probe:Held("Jump"))
  assert(probe.look.x == 0 and probe.look.y == 0, "the stick's finger must not look around")
  touch(3, size[1] / 2 + 40, size[2] / 2)
  frames(1)
  assert(probe.look.x > 0 and not probe:Held("Attack"))

  manager:ButtonSetActive_Neck(true)
  manager:ButtonSetActive_Action(true, 0)
  manager:ButtonCivilActive(true)
  screenshot("touch_" .. size[1])
  for finger = 1, 3 do lift(finger) end
  assert(probe.move.y == 0 and not probe:Held("Jump"))
end

-- A toggle holds its action from one touch to the next, through a pause, but not once it is hidden.
tap_button("Attack")
assert(probe:Held("Attack"))
manager:AllButtonSetActive(false)
tap_button("Attack")
assert(probe:Held("Attack"))
manager:AllButtonSetActive(true)
tap_button("Attack")
assert(not probe:Held("Attack"))
tap_button("Dash")
assert(probe:Held("Human"))
manager:ButtonSetActiove_Ragdoll(true)
frames(1)
assert(not probe:Held("Human"))
manager:ButtonSetActive_Grab(true)
assert(shows("Jump_Ragdoll") and not shows("Jump") and not shows("Grab"))
manager:ButtonSetActiove_Ragdoll(false)
manager:ButtonSetActive_Grab(true)
assert(shows("Grab") and not shows("Dash"))
manager:ButtonSetActive_Grab(false)

-- The action button stays while any use does, as the use that came last.
manager:ButtonSetActive_Action(true, 1)
manager:ButtonSetActive_Action(false, 1)
assert(shows("Action") and manager.currentActionIndex == 1)
manager:ButtonSetActive_Action(false, 0)
press(1, "Action")
assert(not shows("Action") and not probe:Held("Mount"))
lift(1)

manager:ButtonSetActive_Neck(false)
manager:ButtonSetActive_Dragon(true)
manager:Fly(true)
press(1, "GoDown")
assert(probe:Held("Human") and not probe:Held("Jump"))
lift(1)
manager:ButtonSetActive_Dragon(false)
assert(shows("Jump") and not shows("GoUp") and not shows("Fly"))

-- Far from the ring a finger looks around, unless the stick follows it.
local function steers_from_the_corner()
  touch(1, 30, 30)
  touch(1, 130, 30)
  frames(2)
  local steers = probe.move.x > 0.99
  lift(1)
  return steers
end
assert(not steers_from_the_corner())
probe:SetStickFollow(true)
frames(1)
assert(find("TouchStick").offset.x == 30 and steers_from_the_corner())
