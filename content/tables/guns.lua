-- Each GunType's muzzle flash, spent case, sound and seconds between shots.
local S, P, particles = require "lib/shapes", require "lib/palette", require "lib/particles"

-- A tongue of flame in a star, which shows from behind the gun too.
local FLARE = { glow = 1, color = P.white,
  S.lathe { { 0, 0 }, { 0.17, 0.22 }, { 0, 1 }, axis = "z", segments = 5 },
  S.around(5, S.cone { 0.08, 0.5, at = { 0, 0.24, 0.18 }, rotation = { 25, 0, 0 }, segments = 3 }, "z"),
}
local CASE = { S.cylinder { 0.25, 1, color = P.white, segments = 5, gloss = 1 } }

local function flash(color, strength)
  local size = strength * 1.45
  local ahead = { playOnAwake = false, direction = { 0, 0, 1 }, spread = 0, localSpace = true, burst = 1, duration = 0.02 }
  return object "Flash" {
    ParticleSystem(with(ahead, { mesh = FLARE, materials = { "materials/unlit" }, facing = "Velocity", speed = 1.5, lifetime = 0.07,
      size = { size * 0.75, size * 1.15 }, colors = { color, P.lighter(color, 0.6) } })),
    object "Glow" { at = { 0, 0, 0.25 * size }, particles.flash(with(ahead, { size = size * 1.7, lifetime = 0.08, colors = { color } })) },
  }
end

local function case(color, size)
  return object "Cases" {
    ParticleSystem { mesh = CASE, playOnAwake = false, direction = { 0, 1, -0.5 }, spread = 40, speed = { 2, 3.5 }, gravity = 1.2,
      lifetime = 0.9, size = size, spin = { -900, 900 }, colors = { color } },
  }
end

local BRASS, CARTRIDGE = case(P.gold, 0.075), case(P.red, 0.11)

local function gun(interval, sound, color, size, spent)
  return { FireInterval = interval, FireSFX = "sound/guns/" .. sound, FireFXPrefab = flash(color, size), ShellFXPrefab = spent }
end

return {
  Other = gun(0.5, "pistol", P.yellow, 0.5),
  DesertEagle = gun(0.24, "pistol", P.yellow, 0.6, BRASS),
  Revolver = gun(0.36, "revolver", P.orange, 0.75),
  AK47 = gun(0.11, "rifle", P.yellow, 0.6, BRASS),
  SubMachineGun = gun(0.07, "submachine", P.butter, 0.42, BRASS),
  SG01 = gun(0.7, "shotgun", P.orange, 1, CARTRIDGE),
  RabbitGun = gun(0.3, "launcher", P.pink, 0.5),
  FishWater = gun(0.09, "squirt", P.sky, 0.45),
  Grenade = gun(0.8, "sling", P.cream, 0.3),
  GLA01 = gun(0.9, "launcher", P.fire, 0.9, CARTRIDGE),
  Rocketpods = gun(2, "rocket", P.fire, 1.2),
  RoboGun = gun(0.15, "cannon", P.neonBlue, 1.4),

  P01 = gun(0.2, "plasma", P.neonGreen, 0.55),
  GAT01 = gun(0.055, "pew", P.neonPink, 0.55),
  FT01 = gun(0.1, "pew", P.neonBlue, 0.5),
  DMR01 = gun(0.65, "rail", P.neonViolet, 0.9),
  SMG02 = gun(0.075, "pew", P.neonBlue, 0.45),
  LMG01 = gun(0.095, "rifle", P.neonBlue, 0.7, BRASS),
  EG01 = gun(0.6, "cannon", P.yellow, 1.1),
  LA = gun(0.22, "firework", P.red, 0.7),
  Shot1 = gun(0.1, "pew", P.neonBlue, 0.8),
  Shot2 = gun(1, "cannon", P.neonPink, 1.6),

  DLC_GoldenGun = gun(0.45, "golden", P.gold, 0.8, BRASS),
  DLC_GatlingGun = gun(0.035, "submachine", P.orange, 0.8, BRASS),
  DLC_Sushi = gun(0.45, "launcher", P.white, 0.5),
}
