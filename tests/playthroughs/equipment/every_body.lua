-- The equipment stays on whichever skin and body the creature has, and the jets work upright too.
local deer, equipment, human = require "lib/deer", require "lib/equipment", require "lib/human"

launch { scene = "Range" }
wait(1)
equipment.unlock_all()
equipment.take_all { "assault_rifle", "minigun", "halo", "rocket_pods", "jukebox", "koala", "flight_unit", "leg_jets", "boots" }

local function check(name, body)
  wait(0.5)
  for _, mount in ipairs { "Head Mount", "Back Mount" } do
    local object = assert(named(mount), name .. " hides its " .. mount)
    assert(deer.distance(object.position, body.position) < 3.5, name .. " left its " .. mount .. " behind")
  end
  contact_sheet(body, name, { views = { { 60, 12 } }, size = 360 })
end

for _, skin in ipairs { "Deer", "Tiger", "Bear", "Giraffe", "You" } do
  find("DMesh"):SkinChange_ByType(skin)  -- sets the stage
  check(skin, deer.body())
  key("Left Shift", true)
  wait_until(function() return deer.state() == "Human" end, 1)
  check(skin .. "_upright", human.body())
  key("Left Shift", false)
  wait_until(function() return deer.state() == "Normal" end, 2)
end

local function upright_jump(seconds)
  local top = 0
  human.stand_at(0, -50, 0)
  equipment.hold("Space", seconds)
  wait_until(function()
    top = math.max(top, human.position().y)
    return top > 1 and human.position().y < 0.1
  end, 30)
  wait(2)
  return top
end

local flown, boosted = upright_jump(2), upright_jump(0.08)
equipment.hold("F", 3.2)
local plain = upright_jump(0.08)
assert(flown > 1.3 * boosted and boosted > 2 * plain and find("JumpAbility").jumpPower == 20)
