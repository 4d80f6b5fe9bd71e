-- The particles and the sound of each EffectType.

local L, P = require "lib/effects/layers", require "lib/palette"

local rows = { None = { Name = "None" } }

local function effect(name, sound, scale, ...)
  rows[name] = { Name = name, SoundEffect = "sound/" .. sound, ParticleObject = L.stack(name, scale, ...) }
end

local function tinted(color) return { P.white, color, color } end

-- Blows.
effect("Foot", "impacts/butt", 1.5, L.flash {}, L.ring {}, L.stars { burst = 9, spread = 180 },
  L.puffs { burst = 8, spread = 180, speed = { 4, 6 }, size = { 0.25, 0.45 } })
effect("HumanAttack", "effects/punch", 0.9, L.flash {}, L.ring {}, L.sparks { burst = 12, spread = 180 })
effect("PunchFinish", "effects/counter", 1.7, L.flash {}, L.ring {}, L.stars { burst = 8 }, L.sparks { spread = 180 })
effect("BlowOff_Car", "impacts/crash", 1.4, L.flash {}, L.sparks {}, L.stars {}, L.puffs { burst = 6 })
effect("AntlersStuck", "creature/antler_stick", 1.3, L.ring {}, L.sparks { burst = 12, spread = 180 }, L.puffs { burst = 7, spread = 180 })
effect("EnemyAttack", "effects/jab", 0.9, L.flash { colors = { P.coral } }, L.ring { colors = { P.red } }, L.stars { colors = { P.red, P.white } })
effect("LightSaber", "impacts/sizzle", 1.3, L.flash { colors = { P.neonGreen } }, L.sparks { spread = 180, colorOverLife = tinted(P.neonGreen) })
effect("SharkEat", "impacts/chomp", 1.3, L.ring {}, L.stars { colors = { P.white, P.sky } }, L.puffs { spread = 180, colors = { P.pink, P.white } })

-- Explosions. The large one goes mostly upwards, and leaves the view from the street clear.
local function blast(name, sound, scale, ...)
  effect(name, sound, scale, L.flash { size = 4 }, L.fire {}, L.smoke {}, L.sparks { burst = 16, size = { 0.03, 0.05 } }, ...)
end
local function skirt(count, size)
  return L.puffs { emitter = "Ring", spread = 86, radius = 0.6, burst = count, speed = { 6, 9 }, drag = 4, gravity = -0.03,
    size = size or { 0.3, 0.6 }, lifetime = { 0.6, 1.1 } }
end
effect("Explosion_S", "impacts/boom_small", 0.9, L.flash {}, L.fire { burst = 6 }, L.smoke { burst = 2 })
blast("Explosion_M", "impacts/boom", 1.5, skirt(10))
blast("Explosion_Grenade", "impacts/boom", 2.8, skirt(12), L.ground_ring {})
effect("Explosion_L", "impacts/boom_large", 5, L.flash { size = 7, lifetime = 0.2 }, L.sparks { burst = 40, size = { 0.03, 0.05 } },
  L.fire { burst = 56, spread = 48, radius = 0.6, speed = { 2, 12 }, lifetime = { 0.6, 1.2 }, size = { 0.25, 0.65 } },
  L.smoke { burst = 14, startDelay = 0.4, spread = 30, speed = { 3, 7 }, lifetime = { 1, 1.7 }, size = { 0.4, 0.8 } },
  skirt(30, { 0.12, 0.26 }), L.ground_ring { size = 10, lifetime = 0.5 })
effect("LightningExplosion", "impacts/zap", 2, L.flash { size = 3, colors = { P.neonBlue } }, L.ring { colors = { P.neonBlue } },
  L.sparks { spread = 180, gravity = 0, speed = { 5, 11 }, lifetime = { 0.25, 0.5 }, colorOverLife = tinted(P.neonBlue) })

-- Where shots land. These come by the dozen, so they are small.
local function ricochet(name, sound, scale, color)
  effect(name, sound, scale, L.flash { size = 1, colors = { color } }, L.sparks { burst = 7, spread = 180, colorOverLife = tinted(color) })
end
ricochet("Ricochet_Normal", "impacts/ricochet", 0.8, P.yellow)
ricochet("Ricochet_Rabbit", "impacts/ricochet", 0.9, P.neonPink)
ricochet("Ricochet_Robo", "impacts/boom_small", 1.8, P.fire)
ricochet("Shot1", "impacts/sizzle", 1.5, P.neonBlue)
effect("Shot2", "impacts/zap", 3, L.flash { colors = { P.neonViolet } }, L.ring {}, L.fire { colorOverLife = { P.white, P.neonBlue, P.neonViolet } })
effect("DolphinFire", "creature/splash", 1, L.puffs { burst = 7, gravity = 1.2, drag = 1, size = { 0.2, 0.45 }, colors = { P.white, P.sky, P.water } })

-- Things that appear, or take off.
local function summon(name, sound, scale, color)
  effect(name, sound, scale, L.ground_ring { colors = { color } }, L.puffs { burst = 12, colors = tinted(color) },
    L.stars { spread = 30, colors = { color, P.white } })
end
summon("CowSummon_Red", "impacts/poof", 1.6, P.red)
summon("CowSummon_Blue", "impacts/poof", 1.6, P.blue)
summon("SheepSummon", "effects/sheep_summon", 1.6, P.lilac)
effect("FlyEffect", "creature/wing_flap", 1.4, L.ground_ring {}, skirt(10))
effect("Burger", "impacts/poof", 1.2, L.puffs { burst = 8 },
  L.stars { mesh = "models/effects/burger", burst = 7, spread = 35, drag = 0.4, gravity = 1.3, lifetime = { 0.9, 1.2 }, size = { 0.5, 0.7 },
    sizeOverLife = { { 0.8, 1 }, { 1, 0 } }, colors = { "#FFFFFF" } })

return rows
