-- A person with a fixed look, as one mesh that needs no material, so that a crowd of them is one draw call.
-- A look has `sex`; the colours `skin`, `hairColor` and `eyes`; the names `hair`, `beard`, `hat`, `accessory`, `shirt`,
-- `pants` and `shoes`; `fine` for close-ups; and in its list, more shapes.

local P = require "lib/palette"
local build, rig = require "lib/people/build", require "lib/people/rig"
local body = require "models/people/body"

local function multiplied(color, by)
  local function channel(i) return tonumber(color:sub(i, i + 1), 16) * tonumber(by:sub(i, i + 1), 16) // 255 end
  return ("#%02X%02X%02X"):format(channel(2), channel(4), channel(6))
end

local function dyed(value, inks)
  if type(value) == "string" then
    local ink = inks[tonumber(value:match("^#%x%x%x%x%x%x0(%d)$") or "0")]
    return ink and multiplied(value, ink) or value
  end
  if type(value) ~= "table" then return value end
  local copy = {}
  for key, inner in next, value do copy[key] = dyed(inner, inks) end
  return copy
end

local function design(file, name)
  return require("models/people/" .. file)[name] or error('there is no "' .. name .. '" among the ' .. file)
end

return function(look)
  local b = build(look.sex, look.fine or false)
  local function worn(file, name) return name and design(file, name)(b) or false end
  local shirt, pants = design("shirts", look.shirt), design("pants", look.pants)
  local shapes = {
    body.Head(b), body.Arms(b, shirt.sleeve > 0.9 and 1 or math.max(shirt.sleeve - 0.05, 0)),
    pants.leg < 0.9 and body.Legs(b, math.max(pants.leg - 0.05, 0)),
    shirt.make(b), pants.make(b), worn("shoes", look.shoes), worn("hair", look.hair), worn("beards", look.beard),
    worn("hats", look.hat), worn("accessories", look.accessory), table.unpack(look),
  }
  return { bones = rig.bones, dyed(shapes, { look.skin or P.skin, look.eyes or P.blue, look.hairColor or P.brown, P.white }) }
end
