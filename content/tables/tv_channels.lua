-- What the enemy with a television for a head shows and says.

local P = require "lib/palette"

local INKS = {
  w = P.white, y = P.yellow, c = P.neonBlue, g = P.leaf, m = P.neonPink, r = P.red, b = P.blue, k = P.black,
  n = P.navy, s = P.sky, f = P.fawn, d = P.darkBrown, p = P.skin, e = P.grey, t = P.mint,
}

local function screen(width, pixels)
  return { shader = "unlit", texture = { size = { width, #pixels // width }, pixels = pixels, smooth = false } }
end

-- `picture` is rows of 12 letters, one for each pixel.
local function channel(name, picture)
  local pixels = {}
  for letter in picture:gmatch("%a") do pixels[#pixels + 1] = INKS[letter] end
  return { TName = name, TMaterial = screen(12, pixels), TVoice = "sound/channels/" .. name }
end

local snow = random(4)

return {
  TVChangeInterval = 3, TVNoiseTime = 0.5,
  TVNoiseMaterial = screen(24, each(24 * 18, function() return snow { P.white, P.grey, P.black } end)),
  TVManAssets = {
    channel("news", [[
      bbbbddddbbbb
      bbbddddddbbb
      bbbpkppkpbbb
      bbbppppppbbb
      bbbppkkppbbb
      bbbbppppbbbb
      bbnnnwrnnnbb
      rrrrrrrrrrrr
      ywwkwkkwkkww]]),
    channel("weather", [[
      sysysyssssss
      ssyyysssssss
      syyyyysswwss
      ssyyyswwwwws
      sysyswwwwwww
      ssssssbsbsbs
      sssssbsbsbss
      ggssssssssgg
      gggggggggggg]]),
    channel("nature", [[
      tdtdttttdtdt
      ttddttttddtt
      tttddttddttt
      tfffffffffft
      tttfkffkfttt
      tttffffffttt
      ttttwkkwtttt
      ggggwwwwgggg
      ggggffffgggg]]),
    channel("cookery", [[
      rrrrrrrrrrrr
      rrkkkkkrrrrr
      rkkwwwkkrrrr
      kkwwwwwkkrrr
      kkwyywwkkddd
      kkwyywwkkrrr
      rkkwwwkkrrrr
      rrkkkkkrrrrr
      rrrrrrrrrrrr]]),
    channel("test_card", ("wwyyccggmmrr"):rep(7) .. ("nnnwwwkkkeee"):rep(2)),
  },
}
