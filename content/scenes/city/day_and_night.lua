-- The clock, the sky that follows it, and the lights that its schedules switch.
local S, P = require "lib/shapes", require "lib/palette"
local plan = require "lib/city/plan"

local function circling(seconds)
  return TweenAnimation { kind = "RotateBy", to = { 0, 360, 0 }, duration = seconds, ease = "Linear", loops = -1 }
end

-- Black but for its night glow, so that it fades with the dawn.
local BEAM = { S.cylinder { 0.4, 130, top = 7, base = { 0, 0, 0 }, open = true, color = "#000000", nightGlow = 1 } }
local BEAM_MATERIAL = { blend = "Additive", doubleSided = true, color = "#FFFFFF14" }

local function searchlight(at, index)
  return object("Searchlight " .. index) {
    at = { at[1], 0, at[2] }, rotation = { 0, 100 * index, 0 }, circling(11 + 2 * index),
    object "Beam" { rotation = { 24, 0, 0 }, MeshRenderer { mesh = BEAM, materials = { BEAM_MATERIAL }, castShadows = false } },
  }
end

local GULL = {
  color = P.white, S.ellipsoid { { 0.14, 0.12, 0.42 }, segments = 5, rings = 3 },
  { mirror = true, twoSided = true, S.faces {
    points = { { 0, 0, 0.2 }, { 0.55, 0.25, 0.2 }, { 0.55, 0.25, -0.12 }, { 0, 0, -0.15 }, { 1.15, 0.08, -0.15 } },
    faces = { { 1, 2, 3, 4 }, { 2, 5, 3 } }, colors = { P.white, P.grey },
  } },
}
local FLOCK = each(5, function(i) return { GULL, at = { -12 - i % 3 * 2.5, i * 0.9, 3.2 * i - 9 }, rotation = { 0, 0, -14 } } end)

local function flock(at, index)
  return object("Gulls " .. index) { at = at, circling(14 + index), MeshRenderer { mesh = FLOCK, castShadows = false } }
end

local function schedule(name, hour, night)
  return { name = name, hour = hour, callMethod = call(".", "CityNight.ChangeNight", night) }
end

return object "Day And Night" {
  TimeManager {
    -- A new disaster level jumps the clock, either way, so each level's hour has a schedule too.
    scheduler = {
      schedule("Morning", 10, false), schedule("Noon", 13, false), schedule("Afternoon", 17, false),
      schedule("Dusk", 19, true), schedule("Night", 22, true),
    },
  },
  SkyManager { skyboxCycleManagerObj = "prefabs/city/sky/day_cycle", skyboxDayNightCycle = "prefabs/city/sky/day_sky" },
  CityNight {
    BuildingMaterials = { "materials/building" }, dayEmissiveColor = "#FFD991", nightEmissiveColor = "#FFCC66",
    dayLight = ref "Day", nightLight = ref "Night",
  },
  object "Day" { each({ { 30, 30, 30 }, { plan.pier.x, 16, plan.pier.z }, { plan.quay.x, 26, plan.quay.z } }, flock) },
  object "Night" { active = false, each({ { -150, 110 }, { 10, 185 }, { 175, 60 }, { 60, -195 }, { -170, -90 } }, searchlight) },
}
