-- The giraffe's butt stretches a townsperson's neck and hurts nobody, though it hurts a sheep as ever.
local deer = require "lib/deer"

launch { scene = "Range" }
wait(1)
deer.hub().IsNoDamage = true
find("DMesh"):SkinChange_ByType("Giraffe")  -- sets the stage
wait(0.5)

local function butt(prefab)
  deer.place(0, 0, 0)
  local target = spawn(prefab, { x = 0, y = 0, z = 1.8 })
  wait(0.1)
  tap("R") wait(0.8)
  return target
end

local townsperson = butt("prefabs/enemies/civilian_male")
local neck = townsperson:get("HeadScaleChanger")
assert(neck.currentLong_head > 0, "the neck should have grown")
assert(townsperson:get("EnemyController").HP == 100)
destroy(townsperson)

local sheep = butt("prefabs/enemies/sheep")
assert(sheep:get("EnemyController").HP < 100, "a sheep is hurt as ever")
destroy(sheep)
