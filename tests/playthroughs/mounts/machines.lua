-- The Robo walks, runs, turns by the mouse and jumps; one cow flies on milk, and the other is driven and moos once.
local deer, driving = require "lib/deer", require "lib/driving"

local function board(name, x, y, z)
  spawn("prefabs/vehicles/city/" .. name, { x = x, y = y, z = z or 0 })
  deer.place(x + 2.1, z or 0)
  pointer(640, 360)
  wait(0.1)
  tap("F")
  assert(deer.state() == "Ride", "did not board " .. name)
  return find("DVehicleController").object
end

local function travelled(object, keys, before_release)
  local from = object.position
  driving.hold(keys, 3, before_release)
  return object.position.z - from.z
end

launch { scene = "Proving Ground" }
local robo = board("robo", 0, 3)
driving.face_robo(robo, 0)
local motors = robo:get("CarAudioBySpeed")
wait(1)
assert(motors.m_LowDecel.volume > 0.99 and motors.m_HighAccel.volume < 0.01, "the Robo's motors do not idle when it stands")
local idle = motors.m_HighAccel.pitch
local walked = travelled(robo, { "W" })
local ran = travelled(robo, { "W", "Left Shift" }, function()
  assert(motors.m_HighAccel.volume > 0.9 and motors.m_HighAccel.pitch > 2 * idle, "the Robo's motors do not strain when it runs")
end)
assert(walked > 14 and ran > 1.5 * walked, ("walked %.1f m and ran %.1f m"):format(walked, ran))
screenshot("robo")
driving.face_robo(robo, 90)
driving.hold({ "Space" }, 0.6)
assert(robo.position.y < 2.7, "it did not crouch")
wait_until(function() return robo.position.y > 8 end, 2)
wait(3)
assert(math.abs(robo.position.y - 3) < 0.2 and robo:get("Stepper").DockedLegs == 4, "it did not land on its feet")
key("R", true)
wait(0.35)
screenshot("robo_firing")
assert(named("Cannons"):get("DEquip_Gun").lastFiredTime > 0, "it did not fire")
key("R", false)
driving.get_off()

-- On broken ground its feet stand on whatever is under them, and the body rises with them.
local function gap(foot)
  local at = foot.position
  return at.y - raycast({ x = at.x, y = at.y + 2, z = at.z }, { x = 0, y = -1, z = 0 }, 8, { "Default", "Ground" }).point.y
end
local function part(object, name)
  if object.name == name then return object end
  for _, child in ipairs(object.children) do
    local found = part(child, name)
    if found then return found end
  end
end
local function planted_heights()
  local heights = {}
  for i = 1, 4 do
    local foot = part(robo, "Foot" .. i)
    assert(gap(foot) > -0.05, "a foot sank into the ground")
    if gap(foot) < 0.03 then table.insert(heights, foot.position.y) end
  end
  return heights
end

robo = board("robo", -250, 3, 186)
driving.face_robo(robo, 0)
wait(1)
local stood_on, uneven, highest = {}, false, 0
key("W", true)
wait_until(function() return robo.position.z > 197 end, 3)
strip("robo_stones", 6, 0.2)
wait_until(function()
  local heights, docked = planted_heights(), robo:get("Stepper").DockedLegs
  assert(#heights >= docked, "a docked foot is off the ground")
  for _, y in ipairs(heights) do stood_on[math.floor(y / 0.3 + 0.5)] = true end
  uneven = uneven or (#heights >= 2 and math.max(table.unpack(heights)) - math.min(table.unpack(heights)) > 0.5)
  highest = math.max(highest, robo.position.y)
  return robo.position.z > 222
end, 8)
assert(stood_on[0] and stood_on[1] and stood_on[2] and uneven, "it did not step from stone to stone")
assert(highest > 3.25, "the body did not rise over the stones")
wait_until(function() return robo.position.z > 234 end, 3)
key("W", false)
wait(1.5)
local up = find("MoveControl5").upByLegs
assert(#planted_heights() == 4 and up.z < -0.05, ("it does not lean into the slope (%.2f)"):format(up.z))
key("Left Shift", true)
driving.hold({ "W" }, 1)
driving.hold({ "Space" }, 0.6)
key("Left Shift", false)
wait_until(function() return robo:get("Stepper").DockedLegs == 0 end, 1)
wait_until(function() return robo:get("Stepper").DockedLegs == 4 end, 4)
wait(1)
assert(#planted_heights() == 4, "it did not land on its feet")
screenshot("robo_slope")
driving.get_off()

local cow = board("milk_cow", -50, 0)
deer.look(0, 35)
key("W", true)
wait_until(function() return cow.position.y > 3 and cow.position.z > 30 end, 6)
screenshot("milk_cow")
key("W", false)
frames(2)
assert(not cow:get("CowMilkController").isMilkActive)
wait_until(function() return cow.position.y < 0.3 end, 8)
driving.get_off()

local car = board("cow_car", -100, 0.5)
local moo = named("Cow"):get("AudioSource")
local plain = travelled(car, { "W" })
local milked = travelled(car, { "W", "Q" }, function() assert(not moo.isPlaying, "the cow moos for as long as Q is held") end)
assert(plain > 30 and milked > 80, ("drove %.1f m and then %.1f m"):format(plain, milked))
frames(2)
key("Q", true)
frames(2)
assert(moo.isPlaying and moo.time > 0, "Q did not make the cow moo")
key("Q", false)
screenshot("cow_car")
driving.get_off()
assert(find("SteamAchievements"):IsUnlocked("Kept_You_Waiting"), "riding the Robo earned nothing")
