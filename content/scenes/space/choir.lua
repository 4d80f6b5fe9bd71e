-- Ten of the dreamer stand along the far edge with their chins on the road. Each lights its lane before it fires down it,
-- and a deer that faces them fits between two lanes.

local S, P, set = require "lib/shapes", require "lib/palette", require "scenes/space/set"
local HALF = require("models/space/scenery").HALF

local COUNT, SCALE, SPACING, BEAM_WIDTH = 10, 7.5, 3.4, 1.2
local MOUTH, MOUTH_HEIGHT, SET_BACK = { 0, 1.41, 0.2 }, 0.9, 2.6

local LANE = { S.quad { { BEAM_WIDTH, 2 * HALF }, facing = "up", color = P.red, glow = 1 } }

local function singer(i)
  return object("Singer " .. i) {
    at = { SPACING * (i - (COUNT + 1) / 2), 0, HALF + SET_BACK },
    set.person("You", { at = { 0, MOUTH_HEIGHT - MOUTH[2] * SCALE, 0 }, scale = SCALE }),
    object "Mouth" {
      at = { 0, MOUTH_HEIGHT, -MOUTH[3] * SCALE }, rotation = set.FACING,
      BeamParam { BeamColor = i % 2 == 0 and P.neonPink or P.neonGreen, Scale = BEAM_WIDTH, MaxLength = 70 },
      KoalaBeam { isLookDeer = false, Wave = "prefabs/effects/beam_wave", Shot2 = "prefabs/enemies/you/laser" },
    },
    object "Lane" { active = false, at = { 0, 0.05, -HALF - SET_BACK }, Model { LANE, castShadows = false } },
    StateGraph { { start = "Idle", states = {
      Idle = {},
      OpenMouse = { ActivateOtherGameObject { Target = ref "Lane" } },
      LaserStart = { AgentYouBeam { koalaBeam = ref "Mouth" }, TimeTransition { 1, "Idle" } },
    } } },
  }
end

return object "Choir" {
  active = false, each(COUNT, singer),
  MouseLaserController {
    LaserFSMs = each(COUNT, function(i) return ref("Singer " .. i) end),
    CCCs = each(COUNT, function(i) return ref("Singer " .. i .. "/You") end),
  },
}
