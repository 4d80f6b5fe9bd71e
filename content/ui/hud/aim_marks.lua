-- What the aim mark shows: nothing in reach, something the antlers can stick in, something to grab.
local icons = require "ui/icons"
local s = require "ui/shapes"
local style = require "ui/style"

local function ticks(from, to, color, turn)
  return each(4, function(i) return s.moved({ s.line({ from, 0, to, 0 }, 7, color) }, 0, 0, 1, 90 * i + turn) end)
end

return {
  normal = s.sprite { s.outlined({ s.circle(0, 0, 5, style.white), ticks(20, 28, style.white, 0) }, 3.5) },
  can_stick = s.sprite {
    s.outlined({ s.circle(0, 0, 7, style.yellow), s.arc(0, 0, 29, 0, 360, 7, style.yellow), ticks(22, 41, style.yellow, 0) }, 4),
  },
  can_grab = s.sprite { s.outlined(s.arc(0, 0, 41, 0, 360, 7, style.green), 4), s.moved(icons.hand, 0, 0, 0.62) },
  missile = s.sprite { s.outlined({ s.arc(0, 0, 31, 0, 360, 6, style.red), ticks(18, 44, style.red, 45) }, 3.5, style.white) },
}
