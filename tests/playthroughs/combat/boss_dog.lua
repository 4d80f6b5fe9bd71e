-- The gate is shut until level A. Then the boss is beaten with the antlers alone: cars, switches, and the dog.
local achieved, deer, zones = require "lib/achieved", require "lib/deer", require "lib/zones"

launch { scene = "City", seed = 1 }
wait(1)
zones.enter("BossDog")
assert(find("UIManager").CautionZone_Dog.object.active and not named("Dog Sit") and not find("BossDog"))
find("SaveDataManager"):Save("ReachedLV_A", true)
quit()

local function challenge()
  for _, name in ipairs { "Civilians", "Residents", "Traffic" } do named(name).active = false end
  local gate = zones.of("BossDog").position
  deer.place(gate.x, gate.z - 14)
  assert(named("Dog Sit"))
  key("W", true)
  wait_until(function() return time_scale() == 0 end, 5)
  key("W", false)
end

-- Standing still is fatal, and the retry finds the dog seated again.
launch { scene = "City", seed = 1 }
wait(1)
find("DStatus").Durability = 0.5
challenge()
wait(0.5) tap("Escape")
wait_until(function()
  if deer.state() == "Ragdoll" then tap("Space") end
  return deer.state() == "Dead"
end, 120)
wait(3) tap("Escape") frames(5)
zones.arrive("City")
assert(deer.state() == "Normal" and not find("BossDog"))

find("DStatus").Durability = 1000
challenge()
zones.watch_cutscene("entrance", 1.1)

local boss = find("BossDog")
local health = boss.object:get("EnemyController")
deer.aim_at({ x = 0, y = 8, z = boss.object.position.z })
strip("fight", 12, 0.7)

local function box(type)
  for _, candidate in ipairs(all("BossDogHitBox")) do
    if candidate.hitType == type then return candidate end
  end
end

local function is_out(side) return box("PoliceCar" .. side).object.parent.parent.parent.name == "Boss Dog" end

local function flat_distance(point) return deer.distance({ x = point.x, y = deer.position().y, z = point.z }) end

-- Steers for a point for one frame, and gets up when knocked down.
local function head_for(point, attacking)
  if deer.state() == "Ragdoll" then tap("Space") end
  deer.look(deer.bearing(point))
  key("W", true)
  key("R", attacking and deer.state() == "Normal" and flat_distance(point) < 7)
end

local function rest() key("W", false) key("R", false) end

-- Out of reach of the stomp, where its fists will land.
local function keep_away()
  rest()
  local at = boss.object.position
  if deer.state() == "Ragdoll" then tap("Space") end
  if deer.state() == "Normal" and flat_distance(at) < 14 then deer.place(0, at.z > 100 and at.z - 26 or at.z + 26) end
end

local function break_an_arm()
  local side = wait_until(function()
    for _, side in ipairs { "R", "L" } do
      if boss["ArmSTATE_" .. side] == "CarBroken" then return side end
      if boss["ArmSTATE_" .. side] == "Normal" and is_out(side) then
        if named("Way") then head_for(box("PoliceCar" .. side).object.position, true) end
        return false
      end
    end
    keep_away()
  end, 300)

  wait_until(function()
    if not named("Arrows") then
      keep_away()
      return boss["ArmSTATE_" .. side] == "ArmBroken"
    end
    local foot, shoulder = box("PoliceCar" .. side).object.parent.position, named("Shoulder " .. side).position
    local out = named("Way").forward
    deer.place(foot.x + 6 * out.x, foot.z + 6 * out.z, 0, 0.3)
    wait_until(function()
      head_for(shoulder, false)
      if math.abs(deer.position().y - 4) < 0.05 then screenshot("climb") end
      return not named("Arrows") or boss["ArmSTATE_" .. side] == "ArmBroken"
    end, 15)
    return boss["ArmSTATE_" .. side] == "ArmBroken"
  end, 120)
  rest()
end

break_an_arm()
assert(health.HP <= 60 and health.HP > 39, "an arm is worth 20 for its car and 20 for its switch")
break_an_arm()
assert(math.abs(health.HP - 20) < 0.1)
deer.place(0, boss.object.position.z - 26)
deer.aim_at(boss.object.position)
strip("fall", 6, 0.8)

local dog = box("Dog")
wait_until(function()
  head_for(dog.object.position, true)
  if flat_distance(dog.object.position) < 4 then key("W", false) wait(0.4) rest() end
  return not dog.canDestroy
end, 90)
rest()
strip("end", 6, 0.6)
assert(health.HP == 0 and achieved("Town_Musicians_of_Bremen") and named("Dog Body") and not find("BossDogOnly"))
