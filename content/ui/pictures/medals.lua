-- The achievements' pictures by ACHVType, each a sprite of 100 by 100.
local c, s, icons = require "ui/style", require "ui/shapes", require "ui/icons"
local faces = require "ui/pictures/faces"

local NIGHT, SKY, STEEL = "#3A3470", "#A9DDF5", "#C3CCD8"

local function medal(color, body)
  local rays = each(8, function(i)
    local from, to = math.rad(45 * i), math.rad(45 * i + 20)
    return s.polygon({ 0, 0, 45 * math.cos(from), 45 * math.sin(from), 45 * math.cos(to), 45 * math.sin(to) }, "#FFFFFF38")
  end)
  return s.sprite { s.circle(0, 0, 45, color, { outline = 4 }), rays, body }
end

local function sticker(list) return s.outlined(list, 3) end
local function halo(y) return sticker { s.line(each(17, function(i)
  return { 19 * math.cos(i * math.pi / 8), y + 5 * math.sin(i * math.pi / 8) }
end), 4, c.yellow) } end
local function stone(x, y, color) return s.circle(x, y, 12, color, { outline = 2.5 }) end
local function zed(x, y, size) return s.line({ x - size, y + size, x + size, y + size, x - size, y - size, x + size, y - size }, 3.5, c.white) end

return {
  Other = medal(c.grey, {}),
  I_am_Brambok = medal(c.yellow, {
    s.moved(faces.deer, 0, -4, 0.88),
    sticker { s.polygon({ -11, 14, -14, 34, -6, 25, 0, 38, 6, 25, 14, 34, 11, 14 }, c.yellow) },
  }),
  Self_sacrifice = medal(SKY, {
    sticker { s.mirrored { each(3, function(i) return s.ellipse(30, 4 - 9 * i, 34 - 5 * i, 11, c.white, { rotation = 45 - 20 * i }) end) } },
    s.moved(faces.deer, 0, -7, 0.7), halo(34),
  }),
  _13th_Deer = medal(NIGHT, {
    s.moved(faces.deer, -20, 13, 0.5, 15), s.moved(faces.deer, 20, 13, 0.5, -15),
    sticker { s.line({ -20, -14, -13, -8, -13, -36 }, 7, c.red), s.arc(8, -15, 7, -90, 150, 7, c.red), s.arc(8, -29, 7.5, -150, 90, 7, c.red) },
  }),
  The_Trudeer_Show = medal(c.purple, {
    sticker { s.mirrored { s.line({ 0, 22, 13, 38 }, 3, STEEL) }, s.box(0, -4, 72, 56, 9, c.red) },
    s.box(-5, -4, 52, 45, 6, SKY), s.moved(faces.deer, -5, -4, 0.46), s.circle(28, 8, 3.5, c.cream), s.circle(28, -4, 3.5, c.cream),
  }),
  Like_a_Truck = medal(c.green, { s.moved(faces.koala, 0, 8, 0.78), s.moved(icons.car, 0, -28, 0.5, 8) }),
  Dunkleosteus = medal(c.teal, { s.moved(faces.fish, 0, -2, 0.9), s.circle(-28, 33, 3, c.white), s.circle(-18, 36, 2, c.white) }),
  Town_Musicians_of_Bremen = medal(c.blue, {
    s.moved(faces.dog, -8, -15, 0.62), s.moved(faces.rabbit, -8, 23, 0.45), s.moved(icons.note, 27, 12, 0.36),
  }),
  Big_Time_Monkey = medal(c.red, {
    s.moved(faces.monkey, -3, 4, 0.82), s.circle(25, -26, 14, c.white, { outline = 3 }), s.line({ 25, -17, 25, -26, 32, -29 }, 3, c.ink),
  }),
  Deer_hunting = medal(c.orange, {
    s.moved(icons.gun, 22, -17, 0.55, 30), s.moved(icons.gun, -22, -17, 0.55, -30, true), s.moved(faces.deer, 0, 6, 0.72),
  }),
  Counting_Sheep = medal(NIGHT, { s.moved(faces.sheep, -7, -8, 0.72), zed(22, 26, 6), zed(34, 12, 3.5) }),
  Dead_or_Deer = medal(c.pink, {
    s.moved(icons.person, 0, -10, 0.75),
    sticker { s.mirrored { s.line({ 8, 19, 15, 29, 14, 40 }, 4, c.cream), s.line({ 13, 26, 26, 29, 29, 37 }, 4, c.cream) } },
    s.moved(icons.heart, 29, -2, 0.28),
  }),
  God_Disguised_as_a_Cow = medal(c.yellow, { s.moved(faces.cow, 0, -7, 0.78), halo(36) }),
  Kept_You_Waiting = medal(c.blue, {
    sticker {
      s.line({ 0, 20, 0, 34 }, 3, STEEL), s.circle(0, 36, 4.5, c.red), s.box(0, -2, 72, 20, 5, c.red), s.box(0, -4, 56, 52, 11, STEEL),
    },
    s.box(0, 4, 44, 17, 8, c.ink), s.mirrored { s.circle(11, 4, 5, c.yellow) },
    each(4, function(i) return s.box(9 * i - 22.5, -18, 4, 11, 1, c.ink) end),
  }),
  Rhinosaber = medal(NIGHT, {
    s.moved(faces.rhino, 0, -10, 0.72), s.line({ 0, -14, 0, 41 }, 13, "#7CFF7AB0"), s.line({ 0, -14, 0, 41 }, 6, c.white),
  }),
  The_Divine_Move = medal("#3F8F58", {
    s.line({ -43, 0, 43, 0 }, 2, c.ink), s.line({ 0, -43, 0, 43 }, 2, c.ink),
    stone(-16, 16, c.white), stone(16, 16, "#2B2630"), stone(-16, -16, "#2B2630"), stone(16, -16, c.white), s.moved(icons.star, 28, 29, 0.36),
  }),
  Genius = medal(c.purple, {
    s.polygon({ 0, 34, 30, 18, 0, 2, -30, 18 }, c.yellow, { outline = 2.5 }),
    s.polygon({ -30, 18, 0, 2, 0, -35, -30, -18 }, c.red, { outline = 2.5 }),
    s.polygon({ 30, 18, 0, 2, 0, -35, 30, -18 }, c.teal, { outline = 2.5 }),
    s.mirrored { s.line({ 15, -26, 15, 10, -15, 26 }, 2.5, c.ink), s.line({ 0, -16, 30, 0 }, 2.5, c.ink) },
  }),
  _100_BEEF = medal(c.red, {
    sticker { s.box(0, -23, 62, 15, 7, c.orange), s.box(0, -11, 68, 12, 6, "#6B3E2A"), s.ellipse(0, 10, 64, 42, c.orange) },
    s.box(0, -10, 68, 11, 5, "#6B3E2A"), s.polygon({ -28, -4, 28, -4, 10, -16 }, c.yellow), s.box(0, -2, 70, 7, 3, c.green),
    each({ { -14, 16 }, { 0, 22 }, { 13, 15 }, { -1, 11 } }, function(at) return s.ellipse(at[1], at[2], 6, 3, c.cream) end),
  }),
}
