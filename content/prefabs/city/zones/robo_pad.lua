-- Where the Robo is delivered, once a cow and a deer stand on their switches.
local S, P, zone = require "lib/shapes", require "lib/palette", require "lib/city/zone"

local function switch(key, x, color)
  return {
    prefab "prefabs/city/zones/pressure_plate" {
      name = key .. " Call", at = { x, 0, 6 }, override "Plate" { Switch { keyType = key }, MeshRenderer { tint = color } },
    },
    object(key .. " Sign") { Model { zone.arch(key:upper(), { x, 3.4, 3.4 }, color, 0.6), drawDistance = 90 } },
  }
end

local function rotor(x, z)
  return object "Rotor" {
    at = { x, 0.12, z }, AutoRotate { RotationSpeed = { 0, 1440, 0 } },
    Model { { S.cylinder { 0.05, 0.08, base = { 0, 0, 0 }, color = P.steel, segments = 6 },
      S.box { { 0.62, 0.02, 0.07 }, at = { 0, 0.08, 0 }, color = P.charcoal } } },
  }
end

-- It waits over the pad, and then hovers over the Robo wherever it is left.
local drone = object "Robo Drone" {
  at = { 0, require("models/mounts/robo").HEIGHT + 3.2, -3 }, scale = 1.8, VandrelWarp { target = ref "../Robo" },
  Model { {
    S.box { { 0.5, 0.18, 0.5 }, color = P.yellow },
    S.box { { 1.1, 0.06, 0.08 }, color = P.slate, rotation = { 0, 45, 0 } },
    S.box { { 1.1, 0.06, 0.08 }, color = P.slate, rotation = { 0, -45, 0 } },
    S.sphere { 0.12, at = { 0, -0.12, 0.18 }, color = P.navy },
    S.dome { { 0.16, 0.08, 0.16 }, at = { 0, 0.09, 0 }, color = P.red, glow = 1 },
  } },
  rotor(0.39, 0.39), rotor(-0.39, 0.39), rotor(0.39, -0.39), rotor(-0.39, -0.39),
}

return object "Robo Pad" {
  Model { { S.disc { 5, facing = "up", at = { 0, 0.04, -3 }, color = P.slate, segments = 24 },
    S.torus { 4.4, 0.12, at = { 0, 0.02, -3 }, color = P.yellow, sides = 4, segments = 24 }, zone.arch("ROBO", { 0, 7, -8.5 }, P.navy, 1.2) }, drawDistance = 120 },
  SwitchCallRobo { robo = ref "Robo", Switches = { ref "Cow Call/Plate", ref "Deer Call/Plate" } },
  switch("Cow", 5, P.pink), switch("Deer", -5, P.neonBlue),
  prefab "prefabs/vehicles/city/robo" { active = false, at = { 0, require("models/mounts/robo").HEIGHT, -3 }, rotation = { 0, -90, 0 } },
  drone,
}
