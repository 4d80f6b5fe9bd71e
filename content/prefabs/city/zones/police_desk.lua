-- A kiosk where, once the town has had enough of it, the deer may say how many police it would like.
local S, P, zone = require "lib/shapes", require "lib/palette", require "lib/city/zone"

local kiosk = {
  at = { 0, 0, -4 },
  S.box { { 6, 1.1, 3.6 }, base = { 0, 0, 0 }, color = P.navy },
  S.box { { 6.4, 0.15, 4 }, base = { 0, 1.1, 0 }, color = P.white },
  S.box { { 6, 3.8, 0.3 }, base = { 0, 0, -1.7 }, color = P.sky },
  S.row(2, { 5.7, 0, 0 }, S.box { { 0.25, 3.8, 0.25 }, base = { 0, 0, 1.6 }, color = P.white }),
  S.box { { 7, 0.4, 4.6 }, base = { 0, 3.8, 0 }, bevel = 0.12, color = P.blue },
  zone.sign("POLICE ORDERS", { 0, 4.8, 1.8 }, P.navy, 0.5),
}

return object "Police Desk" {
  Model { kiosk }, BoxCollider { size = { 6.2, 4.2, 3.8 }, center = { 0, 2.1, -4 } },
  prefab "prefabs/enemies/figures/sheep" { name = "Clerk", at = { 0, 1.25, -3.8 } },
  object "Siren" { active = false, at = { 0, 5.4, -2.4 }, Model { S.dome { { 0.5, 0.8, 0.5 }, color = P.red, glow = 1 } } },
  zone.ring("EnemyEditor", { 0, 0, 1 }, P.sky),
}
