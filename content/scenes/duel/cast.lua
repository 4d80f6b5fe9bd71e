-- Who is on the roof. Each takes a name and more fields, and stands on its origin.

local P, props = require "lib/palette", require "models/duel/props"
local future_deer = require "models/creature/future_deer"

local cast = {
  HERO = require("models/creature/upright").deer,
  KING = future_deer { neon = P.white, plate = "#DDE2EE" },
  HEIR = future_deer { neon = P.orange, plate = "#B4C0D4" },
  KING_SCALE = 1.15,
}

function cast.crown(active)
  return override "//Head" { object "Crown" { active = active, at = { 0, 0.42, 0.02 }, Model { props.crown } } }
end

function cast.hero(name, fields)
  return object(name)(with({
    Model { cast.HERO },
    override "//RightHand" { object "Pistol" { active = false, at = { 0, -0.1, 0.02 }, rotation = { 90, 0, 0 }, Model { props.pistol } } },
  }, fields))
end

function cast.king(name, fields, model)
  return object(name)(with({ scale = cast.KING_SCALE, Model { model or cast.KING }, cast.crown(true) }, fields))
end

function cast.dog(name, fields)
  return object(name)(with({
    scale = 1.3, Model { "models/animals/dog" },
    override "//Head" { object "Pistol" { active = false, at = { -0.12, -0.16, 0.22 }, rotation = { 0, 90, 0 }, scale = 0.75, Model { props.pistol } } },
  }, fields))
end

return cast
