-- The shared icons, each a sprite of 100 by 100.
local c = require "ui/style"
local s = require "ui/shapes"

local function icon(body, details) return s.sprite { s.outlined(body), details or false } end
local function turned(sprite, degrees) return s.sprite { s.moved(sprite, 0, 0, 1, degrees) } end

local icons = {}

icons.play = icon { s.polygon({ -20, 30, 32, 0, -20, -30 }, c.green, { radius = 6 }) }
icons.pointer = icon { s.polygon({ -20, 28, 26, 0, -20, -28 }, c.red, { radius = 7 }) }
icons.pause = icon { s.mirrored { s.box(18, 0, 20, 66, 7, c.white) } }
icons.right = icon { s.polygon({ -34, 9, 2, 9, 2, 28, 36, 0, 2, -28, 2, -9, -34, -9 }, c.white, { radius = 4 }) }
icons.up, icons.left, icons.down = turned(icons.right, 90), turned(icons.right, 180), turned(icons.right, 270)
icons.back = icons.left
icons.check = icon { s.line({ -30, 0, -9, -22, 31, 26 }, 20, c.green) }
icons.close = icon { s.mirrored { s.line({ -26, -26, 26, 26 }, 20, c.red) } }

icons.gear = icon({
  each(4, function(i) return s.box(0, 0, 84, 20, 5, c.grey, { rotation = 45 * i }) end), s.circle(0, 0, 32, c.grey),
}, s.circle(0, 0, 11, c.cream, { outline = 5 }))

icons.trophy = icon({
  s.mirrored { s.arc(27, 18, 13, -100, 100, 6, c.orange) },
  s.box(0, -18, 12, 28, 2, c.orange), s.box(0, -35, 46, 13, 4, c.brown),
  s.ellipse(0, 14, 52, 52, c.yellow), s.box(0, 27, 52, 26, 4, c.yellow),
}, s.star(0, 15, 15, 7, 5, c.white))

icons.home = icon({
  s.box(0, -16, 58, 46, 4, c.white), s.polygon({ -39, 6, 0, 38, 39, 6 }, c.red, { radius = 4 }),
}, s.box(0, -25, 18, 28, 3, c.brown))

icons.restart = icon {
  s.arc(0, -3, 29, 170, 440, 15, c.blue), s.polygon({ 8, 42, 8, 10, -18, 26 }, c.blue, { radius = 3 }),
}

icons.pad = icon({ s.box(0, 6, 76, 40, 18, c.purple), s.mirrored { s.line({ 26, 8, 32, -20 }, 24, c.purple) } }, {
  s.box(-22, 6, 22, 7, 2, c.white), s.box(-22, 6, 7, 22, 2, c.white),
  s.circle(17, 1, 5, c.yellow), s.circle(28, 11, 5, c.green),
})

icons.trash = icon({
  s.polygon({ -25, 16, 25, 16, 20, -37, -20, -37 }, c.grey, { radius = 3 }),
  s.box(0, 37, 22, 12, 4, c.red), s.box(0, 27, 68, 12, 5, c.red),
}, each(3, function(i) return s.line({ 13 * (i - 2), 6, 11 * (i - 2), -27 }, 5, c.ink) end))

icons.heart = icon({
  s.mirrored { s.circle(19, 14, 22, c.red) }, s.polygon({ -33, 2, 33, 2, 0, -34 }, c.red, { radius = 4 }),
}, s.ellipse(-22, 20, 16, 10, "#FFFFFFB0", { rotation = 35 }))

icons.star = icon { s.star(0, -3, 40, 20, 5, c.yellow, { radius = 3 }) }
icons.burst = icon({ s.star(0, 0, 43, 25, 9, c.orange) }, s.star(0, 0, 25, 14, 9, c.yellow))

icons.lock = icon({ s.arc(0, 16, 19, -20, 200, 10, c.grey), s.box(0, -15, 64, 48, 9, c.yellow) },
  { s.circle(0, -10, 7, c.ink), s.line({ 0, -10, 0, -25 }, 6, c.ink) })

icons.warning = icon({ s.polygon({ 0, 33, 37, -30, -37, -30 }, c.yellow, { radius = 7 }) },
  { s.line({ 0, 15, 0, -7 }, 10, c.ink), s.circle(0, -23, 6, c.ink) })

icons.info = icon({ s.circle(0, 0, 40, c.blue) }, { s.line({ 0, 2, 0, -21 }, 12, c.white), s.circle(0, 21, 7, c.white) })

icons.speaker = icon {
  s.polygon({ -38, 12, -22, 12, 0, 30, 0, -30, -22, -12, -38, -12 }, c.teal, { radius = 3 }),
  s.arc(2, 0, 19, -45, 45, 6, c.white), s.arc(2, 0, 36, -45, 45, 6, c.white),
}

-- The world, for the choice of language.
icons.globe = icon({ s.circle(0, 0, 40, c.blue) }, {
  s.line({ 0, -38, 0, 38 }, 6, c.white), s.line({ -38, 0, 38, 0 }, 6, c.white),
  s.mirrored { s.arc(34, 0, 48, 124, 236, 6, c.white) },
  s.line({ -33, 20, 33, 20 }, 6, c.white), s.line({ -33, -20, 33, -20 }, 6, c.white),
})

icons.note = icon {
  s.line({ -12, -24, -12, 28, 30, 36, 30, -16 }, 9, c.pink),
  s.ellipse(-23, -26, 30, 24, c.pink), s.ellipse(19, -18, 30, 24, c.pink),
}

icons.camera = icon({ s.box(-8, 26, 30, 16, 5, c.blue), s.box(0, -4, 82, 56, 11, c.blue) },
  { s.circle(0, -4, 15, c.white, { outline = 5 }), s.circle(29, 13, 4, c.yellow) })

icons.screen = icon({ s.box(0, -30, 40, 10, 4, c.grey), s.box(0, -20, 12, 18, 0, c.grey), s.box(0, 10, 82, 54, 8, c.white) },
  s.box(0, 10, 68, 40, 3, c.blue))

icons.drop = icon({ s.circle(0, -12, 28, c.blue), s.polygon({ -22, 2, 0, 39, 22, 2 }, c.blue, { radius = 2 }) },
  s.arc(0, -12, 17, 190, 250, 6, c.white))

icons.person = icon({ s.box(0, -24, 58, 34, 16, c.blue), s.circle(0, 16, 24, "#FAD0A8") },
  { s.mirrored { s.circle(9, 18, 3.5, c.ink) }, s.arc(0, 14, 11, 225, 315, 3, c.ink) })

icons.stick = icon({ s.box(0, -29, 68, 20, 8, c.grey), s.line({ 0, -20, 8, 12 }, 10, c.white), s.circle(10, 21, 20, c.red) })

icons.bolt = icon { s.polygon({ 12, 41, -26, -6, -3, -6, -12, -41, 26, 8, 3, 8 }, c.yellow, { radius = 2 }) }

icons.car = icon({ s.box(-2, 13, 50, 34, 13, c.red), s.box(0, -7, 86, 28, 10, c.red), s.mirrored { s.circle(23, -22, 9, c.ink) } },
  { s.box(-12, 14, 16, 15, 4, "#CDEBFF"), s.box(8, 14, 16, 15, 4, "#CDEBFF"), s.mirrored { s.circle(23, -22, 6, c.white) } })

icons.gun = icon({ s.line({ -20, 8, -27, -25 }, 20, c.brown), s.box(2, 16, 80, 24, 6, c.grey) },
  { s.arc(-6, 2, 13, 250, 360, 4, c.ink), s.box(32, 16, 8, 24, 0, c.orange) })

icons.hand = icon {
  s.box(3, -17, 52, 44, 18, c.white), s.line({ -16, -22, -35, -2 }, 13, c.white),
  each({ 27, 36, 33, 22 }, function(top, i) return s.line({ 13 * i - 29, -10, 15 * i - 33, top }, 11, c.white) end),
}

icons.deer = icon({
  s.mirrored {
    s.line({ 10, 8, 20, 26, 20, 41 }, 6, c.cream), s.line({ 17, 21, 33, 28, 38, 40 }, 6, c.cream),
    s.ellipse(30, 2, 27, 14, c.brown, { rotation = 20 }),
  },
  s.ellipse(0, -7, 44, 44, c.brown), s.ellipse(0, -27, 28, 30, c.sand),
}, { s.mirrored { s.circle(11, -5, 4, c.ink) }, s.ellipse(0, -28, 14, 10, c.ink) })

return icons
