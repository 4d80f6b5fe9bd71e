-- Trousers and skirts. Each is { make = a function of a build, leg = how far down the leg it reaches }.

local S, P = require "lib/shapes", require "lib/palette"

local PAD, WAIST = 0.01, 0.83

local function trousers(o)
  local leg = o.leg or 0.95
  local function make(b)
    return {
      b:trunk { 0.61, WAIST, pad = PAD, caps = "flat", color = o[1], bands = b.fine and { { 0.795, o.belt or P.darker(o[1]) } } },
      b:legs { 0, leg, pad = PAD, flare = o.flare, color = o[1], bands = o.bands or b.fine and { { leg - 0.06, o.cuff or P.darker(o[1], 0.15) } } },
      b.fine and o.belt and b:pin(0, 0.812, PAD - 0.002, S.box { { 0.04, 0.034, 0.012 }, color = P.gold, gloss = 0.8 }) or false,
    }
  end
  return { make = make, leg = leg, color = o[1] }
end

local function skirt(hem, color, trim)
  local function make(b) return { b:skirt(hem, color, trim), b:trunk { 0.61, 0.72, caps = "flat", color = P.darker(color, 0.4) } } end
  return { make = make, leg = 0, color = color }
end

local function hoops(first, second) return each(8, function(i) return { 0.115 * i - 0.05, i % 2 == 1 and first or second } end) end

return {
  jeans = trousers { "#4A6FA8", cuff = P.sky, belt = P.brown },
  shorts = trousers { P.tan, leg = 0.42, flare = 0.08, belt = P.brown },
  slacks = trousers { P.charcoal, belt = P.black },
  cords = trousers { P.brown, belt = P.darkBrown },
  joggers = trousers { P.grey, cuff = P.white },
  flares = trousers { P.lilac, flare = 0.05, belt = P.white },
  cropped = trousers { P.coral, leg = 0.72, cuff = P.white },
  army = trousers { P.olive, flare = 0.012, belt = P.darkBrown },
  whites = trousers { P.cream, belt = P.navy },
  trunks = trousers { P.water, leg = 0.36, flare = 0.08, bands = { { 0.2, P.white }, { 0.27, P.water } } },
  tutu = skirt(0.64, P.pink, P.white),
  skirt = skirt(0.5, P.navy, P.white),
  pyjamas = trousers { P.sky, bands = hoops(P.white, P.sky) },
  breeches = trousers { P.green, leg = 0.58, flare = 0.07, cuff = P.yellow, belt = P.brown },
  long_skirt = skirt(0.3, P.darkRed, P.gold),
}
