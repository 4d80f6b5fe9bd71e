-- The power plant: three generators in a row before the turbine hall, and the foreman who waits for a blackout.
local plan, plant = require "lib/city/plan", require "models/city/power_plant"

local lot = plan.lots.powerPlant
local ROW, WALL = 11, -10

local function cable(name, points)
  return object(name) { MeshRenderer { mesh = plant.cable(points), materials = { "materials/cable_on" }, castShadows = false } }
end

local function building(name, x, z, extra) return prefab("prefabs/city/buildings/" .. name) { at = { x, 0, z }, extra or false } end

local steam = object "Steam" {
  at = { 0, 16.5, 0 },
  require("lib/particles").puffs { looping = true, burst = 0, rate = 1.5, spread = 12, radius = 1.2, speed = { 1.5, 2.2 }, drag = 0.1,
    gravity = 0, size = { 3, 4.5 }, lifetime = { 4, 5 }, spin = { -15, 15 }, colors = { "#FFFFFF" } },
}

local function hamster(name, side)
  return {
    cable(name .. " Cable", { { 14 * side, ROW - 2 }, { 14 * side, -1 }, { 5 * side, -1 }, { 5 * side, WALL } }),
    prefab "prefabs/residents/hamster_wheel" {
      name = name, at = { 14 * side, 0, ROW }, rotation = { 0, -90, 0 },
      override "Hamster" { HamsterHasHealthBar { Cables = { ref "../Cable", ref("../../" .. name .. " Cable") } } },
    },
  }
end

return object "Power Plant" {
  at = { lot.x, plan.kerb, lot.z }, rotation = { 0, lot.heading, 0 },
  PowerPlant { CableOFF = "materials/cable_off", Building = "materials/building", Saru = ref "Big Monkey" },
  building("turbine_hall", 0, WALL - 5), building("cooling_tower", -15.6, -14, steam), building("cooling_tower", 15.6, -14, steam),
  hamster("West Wheel", 1), hamster("East Wheel", -1),
  cable("Pushers Cable", { { 0, ROW }, { 0, WALL } }),
  prefab "prefabs/city/pushers_wheel" {
    at = { 0, 0, ROW }, override "Wheel" { SlaveRotator { Cables = { ref "../../Pushers Cable" } } },
  },
  prefab "prefabs/enemies/big_monkey" { at = { 0, 0, -3 }, active = false },
}
