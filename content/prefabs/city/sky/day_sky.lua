-- The sky over the present city, round the clock.
local skies = require "lib/city/skies"

local function look(hour, sky, height, bearing)
  return { hour, with(skies[sky], { sunHeight = height, sunBearing = bearing }) }
end

return object "Day Sky" {
  DaySky { {
    look(0, "night", 52, 190), look(4.4, "night", 30, 240), look(5.1, "twilight", 24, 250),
    look(5.2, "twilight", 4, 90), look(6, "sunrise", 13, 102), look(7, "golden", 30, 125), look(8, "day", 48, 152),
    look(12, "day", 58, 180), look(15.5, "day", 45, 215), look(17, "golden", 30, 235), look(18.3, "sunset", 14, 256),
    look(19.1, "twilight", 4, 268), look(19.2, "twilight", 26, 125), look(20, "night", 32, 135),
  } },
}
