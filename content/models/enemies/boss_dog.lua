-- The pieces of the boss dog, each about its own joint. It stands 17 m tall.

local S, P = require "lib/shapes", require "lib/palette"
local bear_head, sheep = require "models/creature/bear_head", require "models/enemies/sheep_pieces"
local dog_head, panda = require "models/animals/dog_head", require "models/enemies/panda"

-- The same shapes, for a model without those bones.
local function rigid(shapes)
  if type(shapes) ~= "table" or getmetatable(shapes) then return shapes end
  local copy = {}
  for key, value in pairs(shapes) do
    if key ~= "bone" then copy[key] = math.type(key) and rigid(value) or value end
  end
  return copy
end

local REACH = 4  -- from a shoulder to where its bear's chest rests

local function fleece(radius, y)
  return { color = P.white, fade = P.cream, S.around(6, S.sphere { radius, at = { 0.6 * radius, y, 0 }, segments = 7, rings = 5 }, "y") }
end

local torso = {
  color = P.navy,
  S.loft { { { 0, -0.4, 0 }, { 2.6, 1.7 } }, { { 0, 1.6, 0 }, { 2.5, 1.8 } }, { { 0, 4, 0.2 }, { 3.9, 2.4 } }, { { 0, 5.4, 0 }, { 3.2, 1.9 } },
           steps = 2, segments = 14 },
  S.cylinder { 2.75, 0.7, at = { 0, 0.6, 0 }, scale = { 1, 1, 0.72 }, color = P.black, segments = 14 },
  S.box { { 1.1, 0.9, 0.3 }, at = { 0, 0.6, 2 }, bevel = 0.1, color = P.gold, gloss = 0.8 },
  S.extrude { { 0, 0 }, { 0.55, 0.6 }, { 0.3, 2.8 }, { -0.3, 2.8 }, { -0.55, 0.6 }, depth = 0.25, at = { 0, 2.4, 2.55 }, color = P.red },
  S.cylinder { 0.6, 0.2, at = { -1.7, 4.2, 2.42 }, axis = "z", color = P.gold, gloss = 0.8, nightGlow = 1, segments = 5 },
  S.torus { 1.6, 0.32, at = { 0, 6.5, 0.2 }, color = P.red, sides = 6, segments = 14 },
}

local arm = {
  bones = { { name = "Socket", at = { 0, 0, 0 } }, { name = "BearSpine", parent = "Socket", at = { 0, 0, REACH } } },
  color = P.brown,
  S.loft { { { 0, 0, -0.6 }, 1.4, "Socket" }, { { 0, 0, 0.8 }, 1.2, "Socket" }, { { 0, 0, REACH - 1 }, 1.2, "BearSpine" },
           { { 0, 0, REACH + 0.2 }, 1.3, "BearSpine" }, belly = P.tan, segments = 10 },
  { bone = "BearSpine",
    { at = { 0, 1.1, REACH + 0.5 }, scale = 5, rigid(bear_head) },
    { mirror = true, S.limb { { -1, -0.2, REACH }, { -1.7, 0.2, REACH + 2 }, radius = 0.6, tip = 0.5, segments = 8 } } },
  { bone = "Socket", mirror = true, S.limb { { -0.9, -0.5, -0.3 }, { -1.2, -2, 0.4 }, radius = 0.7, tip = 0.45, segments = 8 } },
}

local function beacon(x, color) return S.box { { 0.4, 0.17, 0.26 }, base = { x, 1.78, -0.25 }, color = color, glow = 1 } end
local wheels = each({ -0.78, 0.75 }, function(z)
  return S.cylinder { 0.3, 1.58, at = { 0, 0.55, z }, axis = "x", color = P.black, segments = 10 }
end)

return {
  reach = REACH, torso = torso, arm = arm,
  leg = { fleece(1.05, -0.6), fleece(0.95, -1.9), fleece(0.9, -3.1) },
  head = { scale = 17, rigid(dog_head) }, cap = { at = { 0, 2, 0.2 }, scale = 7.5, with(sheep.cap, { at = { 0, 0, 0 } }) },
  car = { rigid(panda.car), wheels }, beacons = { beacon(-0.22, P.red), beacon(0.22, P.blue) },
}
