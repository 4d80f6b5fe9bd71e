-- The game's name in fat, bouncing letters. The O is the deer.
local c, s = require "ui/style", require "ui/shapes"

local STROKE = 27

local function bowl(top, bottom, reach)
  local radius = (top - bottom) / 2
  local curve = each(11, function(i)
    local angle = math.rad(108 - 18 * i)
    return { reach - radius + radius * math.cos(angle), bottom + radius + radius * math.sin(angle) }
  end)
  return with(with({ { -26, top } }, curve), { { -26, bottom } })
end

local stem = { -26, -46, -26, 46 }
local strokes = {
  B = { stem, bowl(46, 3, 22), bowl(3, -46, 29) },
  R = { stem, bowl(46, -4, 26), { -2, -4, 27, -46 } },
  A = { { -34, -46, 0, 46, 34, -46 }, { -22, -22, 22, -22 } },
  M = { { -42, -46, -37, 46, 0, -14, 37, 46, 42, -46 } },
  K = { stem, { 25, 46, -22, -2 }, { -8, 8, 29, -46 } },
}

-- { letter, x, y, tilt }
local WORD = { { "B", -305, -30, 7 }, { "R", -213, -20, -3 }, { "A", -116, -26, 3 }, { "M", 0, -16, -2 }, { "B", 108, -26, 4 },
  { "K", 326, -28, -7 } }

local function letters(color, width, drop, more)
  return each(WORD, function(letter)
    local lines = each(strokes[letter[1]], function(points) return s.line(points, width, color, more) end)
    return s.moved(lines, letter[2], letter[3] - drop, 1, letter[4])
  end)
end

local deer = s.moved(require("ui/pictures/faces").deer, 212, 0, 1.75, -5)

return s.sprite {
  size = { 790, 240 },
  letters(c.white, STROKE + 32, 5), s.outlined(deer, 15, c.white),
  letters(c.ink, STROKE + 16, 9), letters(c.ink, STROKE + 16, 0),
  letters(c.orange, STROKE, 3), letters(c.yellow, STROKE - 6, -2),
  deer,
}
