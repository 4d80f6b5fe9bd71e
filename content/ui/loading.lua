-- The loading picture, shared by the overlay and the loading scene: a deer whose neck reaches along the bar.
local w, c, s = require "ui/widgets", require "ui/style", require "ui/shapes"

local FAWN = "#C98A4B"

local loading = { shortNeck = 330, longNeck = 690 }

local body = s.sprite {
  size = { 220, 200 },
  s.outlined {
    each({ -62, -40, 38, 60 }, function(x) return { s.line({ x, 0, x, -80 }, 13, FAWN), s.box(x + 1, -86, 17, 13, 3, c.ink) } end),
    s.ellipse(-84, 46, 34, 18, c.cream, { rotation = -45 }), s.box(0, 14, 164, 76, 38, FAWN),
  },
  s.ellipse(-2, -12, 96, 22, c.cream),
  each({ { -50, 30 }, { -26, 37 }, { -2, 33 }, { -38, 15 }, { -14, 17 }, { 12, 19 } }, function(at) return s.circle(at[1], at[2], 5, c.cream) end),
}

local head = s.sprite {
  size = { 170, 220 },
  s.outlined {
    s.line({ -4, 24, -14, 60, -36, 96 }, 9, c.cream), s.line({ -12, 54, 12, 74, 14, 98 }, 9, c.cream),
    s.line({ -22, 72, -52, 70 }, 8, c.cream), s.ellipse(-38, 34, 46, 22, FAWN, { rotation = -35 }),
    s.circle(0, 0, 35, FAWN), s.line({ 10, -6, 48, -12 }, 38, FAWN),
  },
  s.box(-36, 0, 30, 38, 0, FAWN), s.ellipse(-40, 35, 24, 9, c.pink, { rotation = -35 }), s.line({ 34, -16, 50, -15 }, 28, c.cream),
  s.ellipse(64, -4, 18, 15, c.ink), s.circle(12, 9, 7, c.ink), s.circle(14, 12, 2.5, c.white), s.arc(42, -8, 14, 230, 300, 3, c.ink),
}

function loading.picture(name, order, extras)
  return w.canvas(name) {
    order = order,
    w.box "Backdrop" { color = "#7FD0F2", shade = "#FFF3D0", radius = 0, blocksPointer = true },
    w.box "Lawn" { anchorMax = { 1, 0.5 }, inset = { -10, 62, -10, -10 }, color = c.green, shade = "#A8C8A0", radius = 0, outline = 5 },
    w.group "Deer" {
      size = { 220, 200 }, at = { -370, 22 },
      w.picture "Body" { sprite = body },
      w.box "Neck" {
        size = { loading.shortNeck, 48 }, pivot = "left", at = { 56, 28 }, color = FAWN, outline = 5, radius = 0,
        w.box "Shoulder" { anchor = "left", at = { -12, 0 }, size = { 40, 38 }, color = FAWN, radius = 0 },
        w.picture "Head" { anchor = "right", pivot = "center", size = head.size, sprite = head },
      },
    },
    w.group "Bar" {
      size = { 860, 34 }, at = { 0, -150 },
      UIImage { color = c.ink, radius = 100 }, UISlider { fill = ref "Fill" },
      w.box "Fill" { inset = 5, radius = 100, color = c.orange },
    },
    w.title "Label" { size = { 600, 70 }, at = { 0, -220 }, term = "loading/Loading" },
    extras or false,
  }
end

return loading
