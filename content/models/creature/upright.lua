-- The animals standing up, by name.

local S, P = require "lib/shapes", require "lib/palette"
local deer, pieces, muscles = require "models/creature/deer_pieces", require "models/creature/skin_pieces", require "models/creature/muscles"

local GIRAFFE, PATCH = "#F2CD7C", "#A85F2E"
local hoof = { scale = { 2, 1.5, 2.1 }, deer.hoof }

local function banded(count, point_at, radius, color)
  return S.loft(each(count + 1, function(i) return { point_at((i - 1) / count), radius, color = i % 2 == 0 and color or nil } end))
end

return {
  deer = muscles {
    coat = deer.COAT, pale = deer.PALE, dark = P.darkBrown, foot = hoof,
    head = { at = { 0, 0.03, 0 }, deer.head },
    tail = S.limb { { 0, 0, 0 }, { 0, 0.08, -0.12 }, radius = 0.06, tip = 0.02, belly = deer.PALE },
  },
  tiger = muscles {
    coat = P.orange, pale = P.white, dark = P.white, marks = P.black, foot = pieces.paw(0.1, P.white),
    head = { at = { 0, 0.11, 0.03 }, require "models/creature/tiger_head" },
    tail = banded(10, function(t) return { 0, -0.35 * math.sin(t * 2.8), -0.75 * t } end, 0.045, P.black),
  },
  bear = muscles {
    coat = P.brown, pale = P.tan, dark = P.darkBrown, foot = pieces.paw(0.12, P.darkBrown, P.bone),
    head = { at = { 0, 0.12, 0.03 }, require "models/creature/bear_head" }, tail = S.sphere { 0.08, at = { 0, 0, -0.04 } },
  },
  giraffe = muscles {
    coat = GIRAFFE, pale = P.cream, dark = P.darkBrown, marks = PATCH, foot = hoof,
    head = { banded(9, function(t) return { 0, 1.15 * t, 0.1 * t * t } end, 0.088, PATCH),
             { at = { 0, 1.17, 0.1 }, require "models/creature/giraffe_head" } },
    tail = S.limb { { 0, 0, 0 }, { 0, -0.4, -0.16 }, radius = 0.012, tip = 0.04, fade = P.darkBrown },
  },
}
