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

return object "Robo Pad" {
  Model { { S.disc { 5, facing = "up", at = { 0, 0.04, -3 }, color = P.slate, segments = 24 },
    S.torus { 4.4, 0.12, at = { 0, 0.02, -3 }, color = P.yellow, sides = 4, segments = 24 }, zone.arch("ROBO", { 0, 7, -8.5 }, P.navy, 1.2) }, drawDistance = 120 },
  SwitchCallRobo { robo = ref "Robo", Switches = { ref "Cow Call/Plate", ref "Deer Call/Plate" } },
  switch("Cow", 5, P.pink), switch("Deer", -5, P.neonBlue),
  prefab "prefabs/vehicles/city/robo" { active = false, at = { 0, require("models/mounts/robo").HEIGHT, -3 }, rotation = { 0, -90, 0 } },
}
