-- The animals' portraits, each a sprite of 100 by 100.
local c, s = require "ui/style", require "ui/shapes"

local FAWN, SLATE, DARK, SKIN = "#C98A4B", "#9AA3B2", "#3B3440", "#F6C9A0"

local function face(body, details) return s.sprite { s.outlined(body, 4), details } end

local function eyes(x, y, radius)
  radius = radius or 4.2
  return { s.mirrored { s.circle(x, y, radius, c.ink) }, each({ -x, x }, function(side)
    return s.circle(side + radius * 0.3, y + radius * 0.35, radius * 0.36, c.white)
  end) }
end

local function nostrils(x, y, color) return s.mirrored { s.ellipse(x, y, 5, 7, color or c.ink) } end
local function smile(y, radius) return s.arc(0, y + radius, radius, 225, 315, 2.5, c.ink) end

local function horse(coat, mane, markings)
  return face({
    s.mirrored { s.ellipse(17, 32, 13, 25, coat, { rotation = -15 }) },
    s.ellipse(0, 8, 46, 50, coat), s.box(0, -14, 34, 44, 14, coat), s.ellipse(0, -30, 39, 28, markings and DARK or c.sand),
  }, { markings or false, s.ellipse(0, 32, 17, 22, mane), eyes(13, 9), nostrils(8, -31, markings and SLATE) })
end

local faces = {}

faces.deer = face({
  s.mirrored {
    s.line({ 9, 10, 18, 27, 17, 43 }, 5.5, c.cream), s.line({ 15, 21, 31, 28, 37, 42 }, 5.5, c.cream),
    s.line({ 29, 27, 43, 27 }, 5, c.cream), s.ellipse(31, 3, 28, 15, FAWN, { rotation = 18 }),
  },
  s.ellipse(0, -7, 47, 45, FAWN), s.ellipse(0, -28, 30, 30, c.cream),
}, {
  s.mirrored { s.ellipse(33, 3.5, 14, 6, c.pink, { rotation = 18 }) }, eyes(12, -5),
  s.ellipse(0, -25, 14, 10, c.ink), smile(-37, 8),
})

faces.sheep = face({
  each(10, function(i) return s.circle(29 * math.cos(i * math.pi / 5), 29 * math.sin(i * math.pi / 5), 14, c.white) end),
  s.circle(0, 0, 30, c.white),
}, {
  s.mirrored { s.ellipse(26, 3, 24, 11, DARK, { rotation = -20 }) }, s.ellipse(0, -6, 38, 47, DARK),
  each(3, function(i) return s.circle(12 * i - 24, 19, 9, c.white) end),
  s.mirrored { s.circle(9, 0, 6, c.white) }, eyes(8.5, 0, 3), s.ellipse(0, -18, 10, 6, c.pink),
})

faces.koala = face({ s.mirrored { s.circle(27, 17, 18, SLATE) }, s.ellipse(0, -6, 66, 58, SLATE) }, {
  s.mirrored { s.circle(31, 21, 9, c.white) }, eyes(17, -1), s.ellipse(0, -11, 18, 27, DARK), smile(-29, 7),
})

faces.cow = face({
  s.mirrored { s.line({ 15, 24, 27, 31, 27, 41 }, 7, c.sand), s.ellipse(34, 14, 24, 14, DARK) },
  s.box(0, 3, 54, 56, 22, c.white), s.ellipse(0, -22, 60, 36, c.pink),
}, { s.ellipse(14, 17, 21, 24, "#8A7D86", { rotation = 20 }), eyes(13, 8), nostrils(12, -19), smile(-33, 12) })

faces.monkey = face({ s.mirrored { s.circle(33, 0, 12, SKIN) }, s.circle(0, 0, 33, c.brown), s.line({ 0, 30, 6, 39 }, 7, c.brown) }, {
  s.mirrored { s.circle(11, 7, 14, SKIN) }, s.ellipse(0, -13, 46, 33, SKIN), eyes(11, 7),
  s.mirrored { s.circle(3.5, -7, 1.8, c.ink) }, smile(-21, 16),
})

faces.dog = face({ s.mirrored { s.polygon({ 10, 26, 32, 40, 33, 8 }, c.orange, { radius = 4 }) }, s.ellipse(0, -3, 72, 62, c.orange) }, {
  s.mirrored { s.ellipse(15, -16, 34, 26, c.cream, { rotation = 25 }), s.ellipse(14, 15, 9, 6, c.cream) }, eyes(15, 3),
  s.ellipse(0, -26, 12, 17, c.red), s.ellipse(0, -14, 26, 17, c.cream), s.ellipse(0, -9, 14, 10, c.ink),
})

faces.rhino = face({
  s.mirrored { s.ellipse(26, 30, 15, 24, SLATE, { rotation = -30 }) }, s.ellipse(0, 4, 60, 56, SLATE), s.box(0, -22, 60, 38, 18, SLATE),
}, {
  eyes(18, 8), nostrils(16, -24), smile(-35, 14), s.polygon({ -9, -14, 9, -14, 1, 24 }, c.cream, { radius = 2, outline = 3 }),
})

faces.fish = face({
  s.polygon({ 16, 0, 44, 22, 38, 0, 44, -20 }, c.blue, { radius = 2 }), s.polygon({ -4, 22, 16, 38, 18, 14 }, c.blue),
  s.ellipse(-2, 0, 66, 52, c.blue), s.circle(-17, 0, 28, SLATE),
}, {
  s.polygon({ -44, -1, -12, -8, -39, -19 }, c.ink), s.polygon({ -44, 0, -33, -2, -39, -12 }, c.white),
  s.polygon({ -35, -19, -25, -14, -31, -6 }, c.white), s.circle(-22, 12, 6.5, c.yellow, { outline = 2.5 }),
  s.circle(-23, 12, 2.8, c.ink), s.arc(-17, 0, 27, -70, 70, 2.5, c.ink),
})

faces.rabbit = face({ s.mirrored { s.ellipse(14, 20, 18, 50, c.white, { rotation = -8 }) }, s.ellipse(0, -18, 58, 48, c.white) }, {
  s.mirrored { s.ellipse(14.5, 23, 7, 32, c.pink, { rotation = -8 }) }, eyes(13, -14), s.ellipse(0, -22, 9, 6, c.pink),
  s.box(0, -32, 8, 8, 1, c.white, { outline = 2 }),
})

faces.panda = face({ s.mirrored { s.circle(26, 26, 13, DARK) }, s.ellipse(0, -4, 76, 66, c.white) }, {
  s.mirrored { s.ellipse(16, -1, 19, 25, DARK, { rotation = 25 }), s.circle(14, 2, 4, c.white) },
  s.ellipse(0, -15, 13, 9, c.ink), smile(-26, 9),
})

faces.elephant = face({
  s.mirrored { s.ellipse(28, 10, 34, 50, SLATE), s.line({ 13, -10, 20, -24 }, 6, c.cream) }, s.circle(0, 10, 26, SLATE),
  s.line({ 0, 0, 0, -28, 6, -37, 15, -37 }, 15, SLATE),
}, { s.mirrored { s.ellipse(34, 10, 13, 30, c.pink) }, eyes(11, 12) })

faces.horse = horse(c.brown, DARK)
faces.zebra = horse(c.white, DARK, { s.mirrored { s.line({ 20, 20, 8, 19 }, 4, DARK), s.line({ 19, -2, 7, -1 }, 4, DARK) },
  s.line({ -14, -11, 0, -8, 14, -11 }, 4, DARK) })

faces.hamster = face({ s.mirrored { s.circle(24, 27, 11, c.pink), s.circle(19, -13, 23, c.cream) }, s.ellipse(0, 4, 64, 60, c.orange) }, {
  s.mirrored { s.circle(18, -15, 20, c.cream) }, eyes(14, 9), s.box(0, -15, 7, 9, 1, c.white, { outline = 2 }),
  s.ellipse(0, -4, 9, 7, c.pink),
})

return faces
