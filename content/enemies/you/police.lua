-- The police, as the dream remembers them.

local S, P, dreamt, enemy = require "lib/shapes", require "lib/palette", require "lib/enemies/dreamt", require "lib/enemies/enemy"
local sheep, muscle = require "enemies/sheep", require "enemies/muscle_sheep"
local muscle_art = require "models/enemies/muscle_sheep"

local FLEECE = { at = { 0, 0, -0.45 }, S.around(9, S.sphere { 0.42, at = { 0, 1.05, 0 }, color = P.white, segments = 6, rings = 4 }, "z") }
local function ruff(color) return S.ellipsoid { { 0.6, 0.5, 0.7 }, at = { 0, -1.15, -0.15 }, color = color, segments = 8, rings = 5 } end
local ROUND_EARS = S.ellipsoid { { 0.36, 0.36, 0.16 }, at = { -0.8, 0.95, 0 }, color = P.black, mirror = true, segments = 8, rings = 4 }

local baton = {
  "CivilCharacter You/Character Controller/hips/Root/Spine1/Spine2/Chest/Clavicle.R/Shoulder.R/Forearm.R/Hand.R/BELMOT_POLICE_BATON/default",
  enemy.worn(muscle_art.rig, "RightHand", muscle_art.baton), materials = { { color = P.charcoal } },
}

return {
  sheep = dreamt(sheep, {
    name = "You Sheep", type = "You_Sheep", scale = 1.6, radius = 0.85, speed = 4.5, range = 3.8,
    face = { at = { 0, 0.08, 0.1 }, radius = 0.3, FLEECE, ruff(P.white) }, nodes = { sheep.nodes[2] }, dead = {},
  }),
  bear = dreamt(require "enemies/panda", {
    name = "You Bear", type = "You_Bear", scale = 1.25, face = { at = { 0, 0.15, 0.1 }, radius = 0.6, ROUND_EARS, ruff(P.black) },
  }),
  -- It has no flock to call on, and throws sheep instead.
  muscle_sheep = dreamt(muscle, {
    name = "You Muscle Sheep", type = "You_Sheep_Muscle", scale = 1.2, face = { at = { 0, 0.45, 0.16 }, radius = 0.5, FLEECE },
    states = with(muscle.states, { Choose = { DeerDistanceTransition { 6, near = "Explode", far = "Missiles" } } }),
    nodes = { baton }, dead = { nodes = { baton } },
  }),
}
