-- The fenced plaza at the foot of the Twelfth Deer's tower. Its middle is the origin, and the tower's door is at +Z.
local S, P, N = require "lib/shapes", require "lib/palette", require "lib/city/neon"

local plaza = { RADIUS = 26, DOOR = 31 }

local RADIUS, DOOR, SIDES = plaza.RADIUS, plaza.DOOR, 16
local SIDE = 2 * RADIUS * math.tan(math.pi / SIDES)
local TOWERS = { "twins", "stack_violet", "needle_pink", "slab_blue", "ziggurat", "needle_green", "slab_amber", "stack_green", "twins" }

local function inlay(radius, width, color)
  return S.torus { radius, width, at = { 0, 0.01, 0 }, scale = { 1, 0.1, 1 }, segments = 48, sides = 4, color = color, glow = 1 }
end

local floor = {
  S.quad { { 1800, 1800 }, facing = "up", at = { 0, -0.3, 0 }, color = N.ink },
  S.cylinder { RADIUS + 8, 0.25, base = { 0, -0.3, 0 }, segments = 32, color = N.plum },
  S.cylinder { RADIUS + 0.6, 0.3, base = { 0, -0.3, 0 }, segments = 32, color = "#666CA8", smooth = false },
  inlay(4, 0.12, N.amber), inlay(11, 0.08, N.pink), inlay(18, 0.08, N.violet), inlay(RADIUS - 1.5, 0.16, N.blue),
  S.around(SIDES, S.quad { { 0.08, RADIUS - 5.5 }, facing = "up", at = { 0, 0.015, RADIUS / 2 + 1.25 }, color = "#8F9BE8", glow = 0.6 }),
}

local fence = S.around(SIDES, { at = { 0, 0, RADIUS + 0.3 },
  S.box { { SIDE, 0.7, 0.6 }, base = { 0, 0, 0 }, color = N.steel },
  S.box { { 0.7, 4.2, 0.7 }, base = { SIDE / 2, 0, 0 }, taper = { 0.5, 0.5 }, color = N.pearl },
  S.sphere { 0.4, at = { SIDE / 2, 4.5, 0 }, segments = 6, color = N.amber, glow = 1 },
  each({ N.pink, N.violet, N.blue }, function(color, i) return S.box { { SIDE, 0.07, 0.07 }, at = { 0, 0.5 + i, 0 }, color = color, glow = 1 } end),
})

local tower = { at = { 0, 0, DOOR + 12 },
  S.box { { 38, 22, 24 }, base = { 0, 0, 0 }, color = N.steel }, N.band(38, 24, 21, N.amber),
  S.box { { 24, 240, 20 }, base = { 0, 22, 0 }, color = N.ink },
  S.sphere { 13, at = { 0, 268, 0 }, color = P.white, glow = 1 },
  each(11, function(i) return N.band(24, 20, 22 + 21 * i, i % 2 == 0 and N.pink or N.blue) end),
  S.row(2, { 24, 0, 0 }, S.box { { 0.6, 240, 0.6 }, base = { 0, 22, -10 }, color = P.white, glow = 1 }),
  { at = { 0, 0, -10.1 }, rotation = { 0, 180, 0 }, N.windows(20, 24, 260, 5, N.amber) },
  { at = { 0, 0, -12 }, rotation = { 0, 180, 0 },
    N.sign("HEAD OFFICE", 10.5, 1.9, N.pink), N.windows(34, 14, 21, 2.3, N.blue),
    S.box { { 7, 7, 0.5 }, base = { 0, 0, 0 }, color = N.pearl }, S.quad { { 5.6, 6.2 }, at = { 0, 3.1, 0.3 }, color = N.amber, fade = P.white, glow = 1 },
    S.box { { 0.15, 6.2, 0.1 }, base = { 0, 0, 0.35 }, color = N.ink },
    { mirror = true, N.strip(7, 4, 0.4, 8, N.blue), N.strip(12, 4, 0.4, 8, N.violet), N.strip(17, 4, 0.4, 8, N.pink) } },
}

local function ring(count, radius, from, step, make)
  return each(count, function(i)
    local angle = from + step * (i - 1)
    return make(i, { at = { radius * math.sin(math.rad(angle)), 0, radius * math.cos(math.rad(angle)) }, rotation = { 0, angle + 180, 0 } })
  end)
end

local PYLON = {
  S.box { { 2.2, 5, 2.2 }, base = { 0, 0, 0 }, taper = { 0.8, 0.8 }, bevel = 0.12, color = N.steel, gloss = 0.6 },
  N.band(2, 2, 1, N.blue), N.band(1.75, 1.75, 4.2, N.pink), S.cone { 0.7, 1.3, base = { 0, 5, 0 }, segments = 4, color = N.amber, glow = 1 },
}

function plaza.set(name, at)
  return object(name) {
    at = at,
    object "Floor" { layer = "Ground", MeshRenderer { mesh = floor, castShadows = false }, BoxCollider { size = { 300, 4, 300 }, center = { 0, -2, 0 } } },
    object "Fence" { MeshRenderer { mesh = { fence } } },
    object "Tower" { MeshRenderer { mesh = { tower }, castShadows = false } },
    -- Cover from the guns.
    ring(4, 14.5, 45, 90, function(i, place)
      return object("Pylon " .. i)(with(place, { MeshRenderer { mesh = PYLON }, BoxCollider { size = { 2, 5, 2 }, center = { 0, 2.5, 0 } } }))
    end),
    ring(SIDES, RADIUS + 2, 0, 360 / SIDES, function(i, place)
      return object("Wall " .. i)(with(place, { layer = "IgnoreRaycast", tag = "Wall", BoxCollider { size = { SIDE + 2, 200, 4 }, center = { 0, 99, 0 } } }))
    end),
    ring(#TOWERS, 66, 44, 34, function(i, place) return prefab("prefabs/city/buildings/future/" .. TOWERS[i])(with(place, { name = "Block " .. i })) end),
    require "scenes/future/skyline",
  }
end

return plaza
