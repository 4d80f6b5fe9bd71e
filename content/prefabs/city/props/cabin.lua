-- A public convenience, whose door opens for anybody. It is usually occupied.
local S, P, F = require "lib/shapes", require "lib/palette", require "lib/city/facade"

local WIDTH, HEIGHT = 1.9, 2.7
local HALF = WIDTH / 2

local walls = {
  S.box { { WIDTH, HEIGHT, 0.12 }, base = { 0, 0, -HALF }, color = P.teal },
  S.box { { 0.12, HEIGHT, WIDTH }, base = { -HALF, 0, 0 }, color = P.teal }, S.box { { 0.12, HEIGHT, WIDTH }, base = { HALF, 0, 0 }, color = P.teal },
  S.box { { WIDTH + 0.3, 0.4, WIDTH + 0.3 }, base = { 0, HEIGHT, 0 }, color = P.white },
}
local leaf = {
  at = { -HALF, 0, 0 }, S.box { { WIDTH - 0.1, HEIGHT - 0.1, 0.08 }, base = { 0, 0.05, 0 }, color = P.mint },
  F.sign("WC", 2, 0.35, P.navy), S.sphere { 0.07, at = { -0.7, 1.2, 0.1 }, color = P.gold, segments = 6 },
}

return object "Cabin" {
  Model { { walls, S.cylinder { 0.35, 0.55, top = 0.5, base = { 0, 0, -0.3 }, color = P.white } } }, ObjectHasHealthBar { Durability = 0.7 },
  each(walls, function(wall) return BoxCollider { size = wall.size, center = wall.at } end),
  object "Hinge" { at = { HALF, 0, HALF }, rotation = { 0, 0, -90 }, object "Leaf" { rotation = { 0, 0, 90 }, Model { leaf } } },
  object "Step" {
    at = { 0, 1.2, 2.6 }, layer = "Sensor", BoxCollider { size = { 2.6, 1.6, 2.6 }, isTrigger = true },
    DoorOpener { doorBoneTra = ref "../Hinge", closeDelay = 2.5 },
  },
  prefab "prefabs/enemies/figures/sheep" { name = "Occupant", at = { 0, 0.5, -0.1 }, scale = 0.85, RandomAppearance { percent = 80 } },
}
