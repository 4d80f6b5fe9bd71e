-- How the town looks at each time of day: the fields of a `Lighting`.
local skies = {}

skies.day = {
  ambientSky = { 0.72, 0.76, 0.87 }, ambientGround = { 0.72, 0.66, 0.6 }, sunIntensity = 0.64, sunBearing = 155,
  hazeStart = 70, hazeEnd = 1400,
}

skies.golden = with(skies.day, {
  sunColor = "#FFD9A0", sunIntensity = 0.85, ambientSky = "#BCBED6", ambientGround = "#C4AA94",
  skyTop = "#4682D8", horizon = "#F6DFC0", cloudColor = "#FFF0DC",
})

skies.sunset = with(skies.day, {
  sunColor = "#FFA060", sunIntensity = 1, ambientSky = "#BCAAC4", ambientGround = "#C8A08C",
  skyTop = "#4A56AC", horizon = "#FFAE78", cloudColor = "#FFB9A4", night = 0.35,
})

skies.sunrise = with(skies.sunset, { sunColor = "#FFB890", skyTop = "#5A78C8", horizon = "#FFC6AA", cloudColor = "#FFD0CC" })

-- Neither sun nor moon shines, so that the light can pass from one to the other unseen.
skies.twilight = with(skies.day, {
  sunColor = "#C08090", sunIntensity = 0, ambientSky = "#9096C8", ambientGround = "#8C8098",
  skyTop = "#262A72", horizon = "#B86E96", cloudColor = "#80609C", night = 0.85, stars = 0.4,
})

-- Bright enough to play by.
skies.night = with(skies.day, {
  sunColor = "#B4C8FF", sunIntensity = 0.3, ambientSky = "#6C7AB0", ambientGround = "#7A7490",
  skyTop = "#0C1238", horizon = "#34407C", cloudColor = "#3C4678", clouds = 0.3, night = 1, stars = 1,
})

-- The future's, where the sun has been setting for some years.
skies.neon = {
  sunColor = "#FFA0A0", sunIntensity = 0.55, sunHeight = 17, sunBearing = 200, shadowStrength = 0.8,
  ambientSky = "#A8B0E8", ambientGround = "#C498D0", skyTop = "#161250", horizon = "#D8589C", cloudColor = "#7A48B4", clouds = 0.22,
  hazeStart = 60, hazeEnd = 1300, night = 1, stars = 1,
}

return skies
