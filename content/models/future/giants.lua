-- What the koala, the cow and the horse have become.
local S, P, N = require "lib/shapes", require "lib/palette", require "lib/city/neon"
local refit, koala = require "models/future/refit", require "models/enemies/koala"
local cow, horse = require "models/enemies/cow", require("models/enemies/equines").horse

local function refitted(art, colors, lit, extras)
  return { body = with(refit.repaint(art.body, colors, lit), extras), far = refit.repaint(art.far, colors, lit) }
end

local function scan_line(y, radius, bone)
  return S.cylinder { radius, 0.014, at = { 0, y, bone == "Head" and 0.06 or 0 }, open = true, twoSided = true, segments = 16, color = P.white, bone = bone }
end

return {
  koala = refitted(koala, { ["#A3A5B3"] = "#38B4F0", [P.white] = "#B8F4FF", [P.charcoal] = "#1840A0", [P.pink] = N.violet }, {}, {
    each(4, function(i) return scan_line(0.3 + 0.18 * i, 0.56 - 0.02 * i, "Spine") end), scan_line(koala.eye.y + 0.2, 0.44, "Head"),
  }),
  cow = refitted(cow, { [P.white] = N.pearl, [P.charcoal] = N.green, [P.red] = N.pink, [P.tan] = N.blue }, { [N.green] = true, [N.pink] = true, [N.blue] = true }, {
    gloss = 0.9,
    { at = cow.rig.at.Head, bone = "Head", S.box { { 0.44, 0.13, 0.2 }, at = { 0, 0.115, 0.17 }, bevel = 0.04, color = N.ink },
      S.box { { 0.45, 0.04, 0.16 }, at = { 0, 0.115, 0.2 }, color = N.pink, glow = 1 } },
    { mirror = true, bone = "Spine", at = { -0.27, 1.42, -0.05 }, S.lathe { { 0.1, -0.4, N.blue }, { 0.14, -0.3, N.steel }, { 0.14, 0.2, P.white }, { 0, 0.42 }, axis = "z", segments = 8 },
      S.cone { 0.09, 0.3, at = { 0, 0, -0.55 }, axis = "z", rotation = { 0, 180, 0 }, segments = 6, color = N.blue, glow = 1 } },
  }),
  horse = refitted(horse, { ["#94573A"] = "#EDE6FA", [P.darkBrown] = N.pink, [P.tan] = P.lilac, [P.charcoal] = N.blue }, { [N.pink] = true, [N.blue] = true }, {
    S.limb { horse.rig.at.Head + { 0, 0.12, 0.12 }, horse.rig.at.Head + { 0, 0.6, 0.42 }, radius = 0.05, tip = 0.005, bone = "Head", color = N.amber, glow = 1 },
  }),
}
