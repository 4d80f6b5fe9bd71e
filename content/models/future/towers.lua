-- Designs of the future's buildings. Each takes a `wall`, a `light` and an `accent`; the towers fit a plot of 22 by 22 metres.
local S, P, F, N = require "lib/shapes", require "lib/palette", require "lib/city/facade", require "lib/city/neon"

local towers = {}

local PODIUM, SIDE, STOREY = 6, 19, 3.5

local function podium(o)
  local front = S.row(4, { 4.4, 0, 0 }, with(F.panel(0, 1.9, 3.6, 2.8, P.mix(o.light, N.ink, 0.35)), { glow = 0.8, fade = o.accent }))
  return F.block(SIDE, PODIUM, SIDE, N.steel), {
    N.band(SIDE, SIDE, PODIUM - 0.3, o.light),
    F.walls(SIDE, SIDE, { all = front, front = { front, N.sign(o.sign, 4.6, 1, o.accent) } }),
  }
end

local function tower(name, o, solids, details)
  local base, entrance = podium(o)
  return {
    name = name, durability = o.durability or 5, solids = with({ base }, solids), entrance, details,
    far = { base, solids, details, N.band(SIDE, SIDE, PODIUM - 0.3, o.light) },
    ladders = { { 8.8, 0, SIDE / 2, height = PODIUM + 0.2 } },
  }
end

local function aerial(y, color)
  return { S.cone { 0.5, 12, base = { 0, y, 0 }, segments = 4, color = N.pearl }, S.sphere { 0.7, at = { 0, y + 11, 0 }, segments = 4, rings = 2, color = color, glow = 1 } }
end

local function storeys(width, depth, bottom, top, o)
  local function wall(length)
    return { N.windows(length - 2, bottom + 1, top - 1, STOREY, o.light), { mirror = true, N.strip(length / 2 - 0.2, (bottom + top) / 2, 0.4, top - bottom, o.accent) } }
  end
  return F.walls(width, depth, { all = wall(width), sides = wall(depth) })
end

-- A slab with a slanted crown, and its `word` down two sides.
function towers.slab(o)
  local side, top = 15, o.height
  local banner = N.banner(o.word, 3, 34, 3.6, o.accent)
  return tower("Slab", o, {
    F.block(side, top - PODIUM, side, o.wall, PODIUM),
    S.box { { side, 10, side }, base = { 0, top, 0 }, taper = { 1, 0.1 }, lean = { 0, -6.7 }, color = o.accent, fade = o.wall, glow = 0.6 },
  }, {
    storeys(side, side, PODIUM, top, o), N.band(side, side, top - 0.4, o.light), F.courses(side, side, PODIUM + STOREY, STOREY, 30, N.steel),
    F.walls(side, side, { front = banner, back = banner }),
  })
end

-- A round shaft in hoops, under a saucer.
function towers.needle(o)
  local top, drum = o.height, { segments = 10, smooth = false }
  local function radius(y) return 7.5 - 4 * (y - PODIUM) / (top - PODIUM) end
  return tower("Needle", o, {
    S.cylinder(with(drum, { 7.5, top - PODIUM, top = 3.5, base = { 0, PODIUM, 0 }, color = o.wall, fade = N.ink, gloss = 0.6 })),
    S.lathe(with(drum, { { 3.5, top }, { 11, top + 4, o.light }, { 11, top + 5.4, N.pearl }, { 4, top + 8.5 }, color = N.pearl })),
  }, {
    each(math.floor((top - PODIUM) / 5), function(i)
      local y = PODIUM + 5 * i - 2.5
      return S.cylinder(with(drum, { radius(y) + 0.15, 1.3, at = { 0, y, 0 }, open = true, color = P.mix(o.accent, o.light, y / top), glow = 0.9 }))
    end),
    N.hoop(11.1, top + 4.7, o.light, 1.2), N.hoop(10, top * 0.45, o.accent, 0.7), N.hoop(8.5, top * 0.45 + 4, o.accent, 0.7), aerial(top + 8.5, o.accent),
  })
end

-- Flats that were delivered one at a time.
function towers.stack(o)
  local TIER, rand, solids, details = 11, random(o.height), {}, {}
  for i = 1, o.height // TIER do
    local width, depth, bottom = rand(11, 16), rand(11, 16), PODIUM + (i - 1) * TIER
    local x, z, colors = rand(-2.5, 2.5), rand(-2.5, 2.5), i % 2 == 0 and o or { light = o.accent, accent = o.light }
    solids[i] = S.box { { width, TIER, depth }, base = { x, bottom, z }, color = i % 2 == 0 and o.wall or N.steel, fade = N.ink }
    details[i] = { at = { x, 0, z }, N.band(width, depth, bottom + TIER - 0.4, colors.accent),
      F.walls(width, depth, { all = N.windows(width - 1, bottom, bottom + TIER, STOREY, colors.light), sides = N.windows(depth - 1, bottom, bottom + TIER, STOREY, colors.light) }) }
  end
  return tower("Stack", o, solids, { details, aerial(PODIUM + #solids * TIER, o.light) })
end

-- Two legs, joined by bridges, with a ball of light between their tips.
function towers.twins(o)
  local top, legs = o.height, { -6, 6 }
  return tower("Twins", o, with(
    each(legs, function(x) return S.box { { 6, top - PODIUM, 14 }, base = { x, PODIUM, 0 }, color = o.wall, fade = N.ink } end),
    each({ 0.35, 0.7 }, function(share) return S.box { { 6, 3, 8 }, base = { 0, top * share, 0 }, color = o.light, glow = 0.7 } end)), {
    each(legs, function(x) return { at = { x, 0, 0 }, storeys(6, 14, PODIUM, top, o), N.band(6, 14, top - 0.2, o.accent) } end),
    S.sphere { 2.6, at = { 0, top + 2, 0 }, segments = 8, color = o.light, glow = 1 },
  })
end

function towers.ziggurat(o)
  local TIERS, TIER = 5, 7
  local function side(i) return 19.5 - 3 * i end
  local function bottom(i) return PODIUM + TIER * (i - 1) end
  return tower("Ziggurat", with(o, { durability = 4 }), each(TIERS, function(i) return F.block(side(i), TIER, side(i), o.wall, bottom(i)) end), {
    each(TIERS, function(i)
      return { N.band(side(i), side(i), bottom(i + 1) - 0.3, o.accent), N.band(side(i), side(i), bottom(i) + STOREY - 0.3, o.light) }
    end),
    S.lathe { { 0, 0 }, { 3, 4.5 }, { 0, 9 }, at = { 0, bottom(TIERS + 1) + 1, 0 }, segments = 4, smooth = false, color = o.light, fade = o.accent, glow = 1 },
  })
end

-- A narrow shop under as many signs as it can carry, for a plot of 11 by 11.
function towers.shop(o)
  local side, top = 10, o.height
  local window = with(F.panel(0, 1.6, 8, 2.8, o.light), { glow = 0.8, fade = o.accent })
  local rooms = F.walls(side, side, { all = N.windows(side - 1, STOREY, top, STOREY, o.light) })
  return {
    name = "Shop", solids = { F.block(side, top, side, o.wall) }, ladders = { { 4.4, 0, side / 2, height = top + 0.1 } },
    far = { F.block(side, top, side, o.wall), N.band(side, side, top - 0.3, o.accent), rooms },
    N.band(side, side, top - 0.3, o.accent), F.courses(side, side, STOREY, STOREY, top, N.steel),
    rooms,
    F.walls(side, side, { front = {
      window, S.row(4, { 2, 0, 0 }, F.panel(0, 1.6, 0.16, 2.8, N.ink, 2)), N.sign(o.sign, 4.4, 0.95, o.accent),
      each({ -90, 90 }, function(turn) return { at = { -4.2, 0, 1.3 }, rotation = { 0, turn, 0 }, N.banner(o.word, 0, 13, 1.4, o.light) } end),
    } }),
    S.dome { { 3, 2.4, 3 }, at = { 0, top, 0 }, segments = 8, color = o.light, glow = 0.5 },
  }
end

-- A home on a stalk.
function towers.pod(o)
  return {
    name = "Cottage", solids = {
      S.cylinder { 1.8, 5, top = 1.1, base = { 0, 0, 0 }, segments = 8, color = N.steel },
      S.ellipsoid { { 5.5, 3, 5.5 }, at = { 0, 7.5, 0 }, segments = 12, rings = 5, color = o.wall, gloss = 0.6 },
    },
    N.hoop(5.4, 7.5, o.light, 1), N.hoop(2.4, 3.6, o.accent, 0.25), N.hoop(2.9, 0.4, o.accent, 0.25),
    { at = { 0, 0, 1.75 }, N.lit(F.arch(0, 0, 1.1, 2.3, o.light)) }, S.dome { { 2, 1.5, 2 }, at = { 0, 10.1, 0 }, segments = 8, color = o.accent, glow = 0.7 },
  }
end

return towers
