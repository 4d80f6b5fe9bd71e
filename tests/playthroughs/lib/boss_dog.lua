-- Fighting the boss dog with the antlers alone: its two cars, its two switches up the arms, then the dog itself.
local deer, zones = require "lib/deer", require "lib/zones"

local boss_dog = {}

-- Sets the stage: a saved level A opens the gate, and the City is launched again to find it open.
function boss_dog.reach_level_a()
  find("SaveDataManager"):Save("ReachedLV_A", true)
  quit()
  launch { scene = "City", seed = 1 }
  wait(1)
end

-- Clears the town, and walks through the open gate until the fight's cut-scene stops the game.
function boss_dog.challenge()
  for _, name in ipairs { "Civilians", "Residents", "Traffic" } do named(name).active = false end
  local gate = zones.of("BossDog").position
  deer.place(gate.x, gate.z - 14)
  assert(named("Dog Sit"), "the dog does not wait at its gate")
  key("W", true)
  wait_until(function() return time_scale() == 0 end, 5)
  key("W", false)
end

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
local function keep_away(boss)
  rest()
  local at = boss.object.position
  if deer.state() == "Ragdoll" then tap("Space") end
  if deer.state() == "Normal" and flat_distance(at) < 14 then deer.place(0, at.z > 100 and at.z - 26 or at.z + 26) end
end

-- Butts the car on a fist that has landed, then runs up that arm to the switch on its shoulder.
function boss_dog.break_an_arm()
  local boss = find("BossDog")
  local side = wait_until(function()
    for _, side in ipairs { "R", "L" } do
      if boss["ArmSTATE_" .. side] == "CarBroken" then return side end
      if boss["ArmSTATE_" .. side] == "Normal" and is_out(side) then
        if named("Way") then head_for(box("PoliceCar" .. side).object.position, true) end
        return false
      end
    end
    keep_away(boss)
  end, 300)

  wait_until(function()
    if not named("Arrows") then
      keep_away(boss)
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

-- Butts a sheep foot until it gives way, and returns its hit box.
function boss_dog.fell_a_sheep()
  local sheep = box("Sheep")
  wait_until(function()
    head_for(sheep.object.position, false)
    if flat_distance(sheep.object.position) < 4 then tap("R") end
    return not sheep.canDestroy
  end, 60)
  rest()
  return sheep
end

-- Butts the sheep foot nearest the deer for three seconds from the first butt that can reach it.
function boss_dog.butt_a_sheep()
  local sheep
  for _, candidate in ipairs(all("BossDogHitBox")) do
    local far = candidate.hitType == "Sheep" and flat_distance(candidate.object.position)
    if far and (not sheep or far < flat_distance(sheep.object.position)) then sheep = candidate end
  end
  local butts = 0
  wait_until(function()
    head_for(sheep.object.position, false)
    if butts > 0 or flat_distance(sheep.object.position) < 7 then
      tap("R")
      butts = butts + 1
    end
    return butts == 90
  end, 20)
  rest()
end

-- Once both arms are broken the dog is down: it is butted until it breaks, unless it already has.
function boss_dog.finish()
  wait_until(function()
    local dog = box("Dog")
    if not dog or not dog.canDestroy then return true end
    head_for(dog.object.position, true)
    if flat_distance(dog.object.position) < 4 then key("W", false) wait(0.4) rest() end
  end, 90)
  rest()
end

-- Stands back from the fallen dog, looking at it.
function boss_dog.watch_fall(picture)
  local boss = find("BossDog")
  deer.place(0, boss.object.position.z - 26)
  deer.aim_at(boss.object.position)
  strip(picture, 6, 0.8)
end

return boss_dog
