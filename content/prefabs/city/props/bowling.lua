-- Ten pins as tall as the deer, a ball, and a lane that is approached from +Z.
local S, P, F = require "lib/shapes", require "lib/palette", require "lib/city/facade"

local HEIGHT, GAP = 1.9, 1.05
local PIN = { S.lathe {
  { 0.2, 0 }, { 0.34, 0.45 }, { 0.3, 0.8 }, { 0.14, 1.2, P.red }, { 0.12, 1.3, P.white }, { 0.12, 1.38, P.red }, { 0.14, 1.46, P.white }, { 0.19, 1.68 }, { 0.12, 1.85 }, { 0, HEIGHT },
  color = P.white, gloss = 0.7, segments = 8,
} }
local BALL = { S.sphere { 0.8, color = P.purple, gloss = 1 },
  each({ { 0, 0.76, 0.1 }, { -0.2, 0.66, 0.38 }, { 0.2, 0.66, 0.38 } }, function(at) return S.sphere { 0.09, at = at, color = P.black, segments = 6 } end) }
local BOARD = S.box { { 5.6, 2.4, 0.3 }, base = { 0, 0, -4.8 }, color = P.navy }

local function loose(name, at, mesh, mass, collider)
  return object(name) { at = at, tag = "Grabbable", Model { mesh, drawDistance = 80 }, Rigidbody { mass = mass, angularDrag = 0.4 }, collider, RigidbodySleepStart {} }
end

local pieces = { loose("Ball", { 0, 0.8, 3 }, BALL, 25, SphereCollider { radius = 0.8 }) }
for row = 0, 3 do
  for i = 0, row do
    local collider = BoxCollider { size = { 0.45, HEIGHT, 0.45 }, center = { 0, HEIGHT / 2, 0 } }
    table.insert(pieces, loose("Pin " .. #pieces, { GAP * (i - row / 2), 0, -0.5 - 0.9 * GAP * row }, PIN, 4, collider))
  end
end

return object "Bowling" {
  Model { {
    BOARD, { at = { 0, 0, -4.7 }, F.sign("BOWLING", 3.1, 0.65, P.red), F.sign("PRESS P", 2.15, 0.25, P.navy) },
    each(8, function(i) return S.quad { { 0.7, 9.6 }, facing = "up", at = { 0.7 * i - 3.15, 0.07, 0 }, color = i % 2 == 0 and P.tan or P.sand, gloss = 0.6 } end),
  } },
  BoxCollider { size = BOARD.size, center = BOARD.at }, pieces,
  BowlController { BowlObjs = each(pieces, function(piece) return ref(piece.__name) end) },
}
