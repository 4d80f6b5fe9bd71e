-- The pictures on the touch buttons, each a sprite of 100 by 100.
local c = require "ui/style"
local s = require "ui/shapes"
local shared = require "ui/icons"

local function icon(body, details) return s.sprite { s.outlined(body, 4), details or false } end

-- A deer's head from the side, facing right, around the origin.
local function head(x, y, scale, rotation)
  return s.moved({
    s.line({ -4, 8, -10, 22, -7, 32 }, 4.5, c.cream), s.line({ -8, 18, -20, 25 }, 4.5, c.cream),
    s.line({ -9, 21, 2, 27 }, 4.5, c.cream), s.ellipse(-14, 6, 15, 8, c.brown, { rotation = -25 }),
    s.ellipse(0, 0, 25, 21, c.brown), s.line({ 4, -2, 15, -5 }, 12, c.brown),
    s.circle(20, -4, 3.2, c.ink), s.circle(3, 2, 2.6, c.ink),
  }, x, y, scale, rotation)
end

local function legs(list, width)
  return each(list, function(points) return s.line(points, width or 7, c.brown) end)
end

local function streaks(list)
  return each(list, function(points) return s.line(points, 4, c.white) end)
end

local function loaf(x, y, scale)
  local function slice(inset, color)
    return { s.box(0, -10, 60 - inset, 54 - inset, 7, color), s.ellipse(0, 20, 80 - inset, 40 - inset, color) }
  end
  return s.moved({ slice(0, c.orange), slice(13, c.cream) }, x, y, scale)
end

local icons = { ride = shared.car, gun = shared.gun, up = shared.up, down = shared.down, grab = shared.hand }

icons.jump = icon({
  legs { { -16, -10, -27, -22, -41, -29 }, { -13, -12, -19, -28, -30, -38 }, { 8, 0, 25, -4, 23, -17 } },
  s.circle(-27, -4, 5, c.white), s.line({ -15, -9, 5, 1 }, 22, c.brown), s.line({ 7, 3, 16, 16 }, 11, c.brown),
  head(20, 20, 0.85, 10),
}, streaks { { 0, -40, 6, -26 }, { 14, -41, 17, -33 } })

icons.get_up = icon {
  legs { { -28, -30, -35, -12 }, { -20, -30, -21, -10 }, { -4, -30, -6, -11 } },
  s.line({ -27, -31, -2, -31 }, 18, c.brown), s.line({ 0, -31, 16, -30 }, 10, c.brown), head(24, -27, 0.7, 15),
  s.polygon({ -7, 6, 7, 6, 7, 21, 21, 21, 0, 43, -21, 21, -7, 21 }, c.green, { radius = 2 }),
}

icons.attack = s.sprite {
  s.moved(shared.burst, 20, 12, 0.62),
  s.outlined({ s.line({ -36, -30, -18, -10 }, 19, c.brown), head(-12, -8, 1.3, -48) }, 4),
}

icons.neck = icon {
  legs({ { -38, -27, -39, -42 }, { -21, -27, -20, -42 } }, 6), s.line({ -36, -25, -22, -25 }, 17, c.brown),
  s.line({ -20, -22, -17, -8, -2, -9, 0, 7, 14, 5, 19, 16 }, 9, c.brown), head(24, 20, 0.85, 5),
}

icons.stand = icon({
  legs { { 0, -14, 15, -24, 11, -41 }, { -2, -14, -11, -30, -27, -28 }, { 4, 7, 17, -2, 29, 7 }, { 3, 7, -13, 8, -20, -3 } },
  s.line({ -1, -12, 4, 8 }, 16, c.brown), head(9, 23, 0.72),
}, streaks { { -43, 16, -26, 16 }, { -44, -14, -28, -14 } })

icons.robo = icon({
  s.line({ -4, -2, -24, -16, -30, -37 }, 9, c.grey), s.line({ 10, -2, 30, -12, 24, -37 }, 9, c.grey),
  s.line({ 6, 26, 6, 37 }, 4, c.grey), s.circle(6, 39, 5, c.red), s.box(6, 12, 50, 34, 9, c.blue),
}, { s.box(14, 14, 26, 10, 5, c.yellow), streaks { { -44, 20, -29, 20 }, { -42, 6, -31, 6 } } })

icons.fly = icon({
  s.polygon({ -32, -26, -22, 14, 2, 34, 42, 30, 24, 14, 31, 0, 10, -4, 12, -20, -10, -16 }, c.teal, { radius = 3 }),
}, each({ { 22, 14 }, { 9, -3 }, { -10, -14 } }, function(tip) return s.line({ -18, 12, tip[1], tip[2] }, 3, c.ink) end))

icons.fire = icon({
  s.circle(0, -12, 28, c.red), s.polygon({ -26, -6, -24, 22, -12, 12, 2, 42, 14, 14, 23, 22, 26, -6 }, c.red, { radius = 2 }),
}, { s.circle(0, -19, 16, c.yellow), s.polygon({ -13, -12, 1, 12, 13, -12 }, c.yellow, { radius = 2 }) })

icons.go = icon({ s.box(14, 0, 50, 78, 7, c.brown) }, {
  s.box(14, -3, 34, 66, 3, c.yellow), s.moved(shared.right, -14, -2, 0.7),
})

icons.bread = icon { loaf(0, 0, 1) }
icons.unbread = s.sprite { s.outlined({ loaf(-19, -17, 0.55) }, 4), s.moved(shared.deer, 15, 13, 0.7) }

icons.treasure = icon({ s.box(0, 12, 78, 44, 18, c.red), s.box(0, -15, 78, 38, 4, c.brown) }, {
  s.mirrored { s.box(23, -1, 8, 66, 2, c.yellow) }, s.line({ -39, 3, 39, 3 }, 4, c.ink),
  s.box(0, 0, 14, 18, 4, c.yellow, { outline = 3 }),
})

icons.key = icon({
  s.line({ -10, 10, 30, -30 }, 11, c.yellow), s.line({ 27, -27, 37, -17 }, 9, c.yellow),
  s.line({ 14, -14, 23, -5 }, 9, c.yellow), s.circle(-18, 18, 22, c.yellow),
}, s.circle(-21, 21, 7, c.ink))

icons.greet = s.sprite {
  s.moved(shared.hand, -4, -3, 0.85, 15), s.arc(8, 8, 34, 10, 55, 4, c.white), s.arc(8, 8, 43, 18, 47, 4, c.white),
}
icons.befriend = s.sprite { s.moved(shared.person, -8, -6, 0.85), s.moved(shared.heart, 27, 26, 0.48) }
icons.dance = shared.note

return icons
