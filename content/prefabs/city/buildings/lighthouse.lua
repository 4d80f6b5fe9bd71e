local S, structure, landmarks = require "lib/shapes", require "lib/city/structure", require "models/city/landmarks"

-- Two beams that sweep the sea from the lantern. Black but for their night glow, so they show only after dark.
local BEAM = S.cylinder { 0.8, 60, top = 4.5, axis = "z", at = { 0, 0, 31 }, open = true, color = "#000000", nightGlow = 1 }
local BEAMS = { BEAM, { rotation = { 0, 180, 0 }, BEAM } }

return with(structure.building(with(landmarks.lighthouse(), { hides = { ref "Beams" } })), {
  object "Beams" {
    at = { 0, 22.3, 0 },
    TweenAnimation { kind = "RotateBy", to = { 0, 360, 0 }, duration = 9, ease = "Linear", loops = -1 },
    MeshRenderer { mesh = BEAMS, materials = { { blend = "Additive", doubleSided = true, color = "#FFFFFF48" } }, castShadows = false },
  },
})
