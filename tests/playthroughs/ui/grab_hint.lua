-- The Grab hint names what Shift does next beside the katana: a grab on four legs, letting go first when already
-- upright, and dropping while it is carried.
local deer, human = require "lib/deer", require "lib/human"

local function hand() return deer.hub().DGrabCheckerScript end
local function hint()
  local button = named("HaveButton")
  if not (button and button.active) then return nil end
  for _, child in ipairs(button.children) do
    if child.name == "Label" then return child:get("Localize").term end
  end
end
local function expect(wanted, where)
  wait(0.4)
  assert(hint() == wanted, ("%s: the hint says %s"):format(where, tostring(hint())))
end

human.launch()
local katana = find("Katana").object.position

-- Upright already, it walks up to the katana.
human.stand_at(katana.x, katana.z - 4, 0)
key("W", true)
wait_until(function() return hand().CurrentTarget end, 4)
key("W", false)
expect("hud/GrabAgain", "upright")
screenshot("upright")

key("Left Shift", false)
expect("hud/Grab", "on four legs")
screenshot("four_legs")
key("Left Shift", true)
wait_until(function() return hand().isGrabing end, 1)
expect("hud/Drop", "carrying")
screenshot("carrying")
key("Left Shift", false)
wait(0.3)
assert(not hand().isGrabing and deer.state() == "Normal")
