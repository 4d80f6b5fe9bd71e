-- The fight's three cut-scenes. They are played by doubles on a copy of the plaza, since the fighters may be anywhere.
local P, enemy, layers, staging = require "lib/palette", require "lib/enemies/enemy", require "lib/effects/layers", require "lib/staging"
local bosses, plaza = require "enemies/boss_deer", require "scenes/boss_deer/plaza"
local clips, upright, hero = require "animation/enemies/boss_deer", require "animation/creature/human/moves", require("models/creature/deer_rig").clips

local actor, sound = staging.actor, staging.sound

local BACKLOT = { 2500, 0, 0 }
local TENTH = { color = P.lighter(P.neonPink, 0.4), voice = "enemies/robot_halt" }
local ELEVENTH = { color = P.neonBlue, voice = "enemies/robot_hurt" }
local SKIP = require("ui/widgets").canvas "Overlay" { order = require("ui/style").order.menu, require("scenes/city/police/stage").skip }
local IMPACT = {
  layers.ground_ring { realTime = true, size = 9 }, layers.puffs { realTime = true, burst = 12 },
  layers.sparks { realTime = true, burst = 30 },
}

-- A sword's streak would never fade in the paused game.
local function double(name, design, at)
  return with(enemy.figure(with(design, { name = name })), { at = at, rotation = { 0, 180, 0 }, override "//Streak" { active = false } })
end

local function deer(z) return prefab "prefabs/creature/deer_figure" { name = "Hero", at = { 0, 0, z } } end

-- It falls from the tower, and lands at `time`.
local function drops_in(name, time, x, z)
  return { actor(name), position = { { time - 0.9, { x, 90, z + 8 } }, { time, { x, 0, z }, "InQuad" } } }
end

local function draws_sword(name, time)
  return { { actor(name .. "//Sword"), { { time } } }, { actor(name .. "//Sheathed"), { { 0, time } } }, { actor(name .. "//RightGun"), { { 0, time } } } }
end

local function story(name, scene)
  return { with(staging.scene(name)(scene), { active = false, at = BACKLOT, SKIP }) }
end

-- The music's introduction is 23 seconds long.
local entrance = story("Entrance", {
  duration = 23,
  cast = { deer(-16), double("Tenth", bosses.tenth) },
  cameras = {
    { 0, from = { 6, 3, -22 }, to = { 3, 1.6, -23 }, look = { 0, 230, 40 }, lookTo = { 0, 6, 20 }, arrive = 4, lens = 55 },
    { 4.6, from = { 2.6, 1, -9 }, to = { 2.2, 1.1, -5.5 }, lookAt = ref "../Cast/Hero//Head", lens = 40 },
    { 8, from = { 3, 0.6, -3 }, to = { 2.2, 0.7, -1 }, look = { 0, 22, 9 }, lookTo = { 0, 1.5, 5 }, arrive = 9, lens = 50 },
    { 11, from = { -1.2, 0.5, 2.2 }, to = { -0.9, 2.5, 2.4 }, look = { 0, 0.7, 5 }, lookTo = { 0, 2.55, 5 }, arrive = 13, lens = 42 },
    { 14.6, from = { -1.2, 1.5, -5.4 }, to = { -0.9, 1.5, -5.9 }, look = { 0, 1.25, -9 }, lens = 36 },
    { 17.2, from = { 2.6, 1.2, -0.5 }, to = { -2.2, 1.6, -1 }, look = { 0, 2, 5 }, lens = 48 },
    { 20.4, from = { 0.3, 2.2, 0.6 }, to = { 2, 2.6, -15 }, ease = "InOutCubic", look = { 0, 2, 5 }, lens = 50 },
  },
  fade = { { 0, 1 }, { 1, 0 } },
  lines = {
    { 0.8, 4.4, "bosses/Office" }, { 4.8, 7.8, "bosses/Complaint" }, { 11.2, 14.4, "bosses/Appointment", TENTH },
    { 14.8, 17, "bosses/None" }, { 17.4, 20.2, "bosses/Policy", TENTH }, { 20.5, 22.8, "bosses/Boast", TENTH },
  },
  moves = { { actor "Hero", position = { { 3.5, { 0, 0, -16 } }, { 7.6, { 0, 0, -9 }, "Linear" } } }, drops_in("Tenth", 9, 0, 5) },
  animations = {
    { actor "Hero", { { 0, hero.idle }, { 3.5, hero.walk, fade = 0.2 }, { 7.6, hero.idle, fade = 0.3 }, { 16, hero.attack, fade = 0.1 }, { 16.7, hero.idle, fade = 0.2 } } },
    { actor "Tenth", { { 0, upright.fall }, { 9, upright.hard_landing, speed = 0.25 }, { 11, upright.idle, fade = 0.3 }, { 17.3, clips.taunt, fade = 0.2 },
                       { 18.8, clips.brandish, fade = 0.2 }, { 20.6, clips.aim, fade = 0.25 } } },
  },
  activations = { { actor "Tenth", { { 8 } } }, { actor "Tenth//Sword", { { 18.8, 20.6 } } },
                  { actor "Tenth//Sheathed", { { 0, 18.8 }, { 20.6 } } }, { actor "Tenth//RightGun", { { 0, 18.8 }, { 20.6 } } } },
  effects = { { 9, { 0, 0.1, 5 }, IMPACT, shake = 3 } },
  sounds = { sound(9, "effects/big_impact"), sound(18.8, "effects/katana_draw"), sound(20.7, "effects/lock_on") },
  signals = { { 0.05, call("/Fight", "BossDeerManager.PlayBGM") } },
})

local stand = story("Stand", {
  duration = 12,
  cast = { deer(-4), double("Tenth", bosses.tenth, { -1.6, 0, 5 }), double("Eleventh", bosses.eleventh) },
  cameras = {
    { 0, from = { -3.6, 1, 1 }, to = { -2.8, 1.1, 1.4 }, look = { -1.6, 1.4, 5 }, lens = 42 },
    { 3.2, from = { 0, 0.6, -3 }, look = { 1.6, 25, 9 }, lookTo = { 0.4, 1.6, 5 }, arrive = 4.2, lens = 52 },
    { 6, from = { 3, 2.2, 1.4 }, to = { 2.2, 2.4, 1.8 }, look = { 1.2, 2.4, 5 }, lens = 42 },
    { 8.8, from = { 0, 0.6, 0 }, to = { 2.2, 1.2, -8 }, ease = "InOutCubic", look = { 0, 2, 5 }, lens = 50 },
  },
  lines = { { 0.3, 3, "bosses/Colleague", TENTH }, { 6, 8.7, "bosses/Lunch", ELEVENTH }, { 9, 11.8, "bosses/Priority", TENTH } },
  moves = { drops_in("Eleventh", 4.2, 1.6, 5) },
  animations = {
    { actor "Hero", { { 0, hero.idle } } },
    { actor "Tenth", { { 0, clips.kneel }, { 1.8, clips.point_up, fade = 0.4 }, { 6.6, upright.idle, fade = 1 }, { 9, clips.aim, fade = 0.25 } } },
    { actor "Eleventh", { { 0, upright.fall }, { 4.2, upright.hard_landing, speed = 0.28 }, { 6, upright.idle, fade = 0.3 }, { 9, clips.brandish, fade = 0.25 } } },
  },
  activations = with(draws_sword("Eleventh", 9), { { actor "Eleventh", { { 3.2 } } }, { ref "/Eleventh Deer", { { 4.2 } } } }),
  effects = { { 4.2, { 1.6, 0.1, 5 }, IMPACT, shake = 3 } },
  sounds = { sound(0, "effects/armour_break"), sound(4.2, "effects/big_impact"), sound(9, "effects/beam_blade_on") },
  signals = { { 4.2, call("/Fight", "BossDeerManager.PlayBGM_2") } },
})

local function keels_over(name, time, roll) return { actor(name), rotation = { { time, { 0, 180, 0 } }, { time + 0.6, { 0, 180, roll }, "OutBounce" } } } end

local victory = story("Victory", {
  duration = 15,
  cast = { deer(9), double("Tenth", bosses.tenth, { -2.2, 0, 15 }), double("Eleventh", bosses.eleventh, { 2.2, 0, 15 }) },
  cameras = {
    { 0, from = { -3.5, 1, 8.5 }, to = { -1.6, 1.3, 9.6 }, look = { 0, 1.4, 15 }, lens = 48 },
    { 4, from = { 0.4, 0.7, 11 }, to = { 0.8, 0.6, 11.6 }, look = { 2.2, 1.9, 15 }, lens = 46 },
    { 7.2, from = { 1.8, 1.4, 3 }, to = { 1.2, 1.6, 6 }, look = { 0, 1.6, 20 }, lens = 48 },
    { 10.6, from = { 1.5, 1.5, 17.5 }, look = { 0, 3, 31 }, lookTo = { 0, 250, 40 }, ease = "InOutCubic", lens = 55 },
  },
  fade = { { 14.2, 0 }, { 14.9, 1 } },
  lines = { { 1, 3.9, "bosses/Escalated", TENTH }, { 4.2, 7, "bosses/TopFloor", ELEVENTH }, { 7.4, 10.2, "bosses/Lift", TENTH }, { 11, 14.4, "bosses/Stairs" } },
  moves = {
    { actor "Hero", position = { { 7.6, { 0, 0, 9 } }, { 10, { 0, 0, 22 }, "InSine" }, { 10.8, { 0, 0, plaza.DOOR - 2 }, "Linear" }, { 11.3, { 0, 0, plaza.DOOR + 3 }, "Linear" } } },
    keels_over("Eleventh", 8.9, 72), keels_over("Tenth", 9.6, -72),
  },
  animations = {
    { actor "Hero", { { 0, hero.idle }, { 7.6, hero.trot, fade = 0.3 }, { 8.8, hero.run, fade = 0.3 }, { 10.1, hero.run_jump, fade = 0.1 }, { 10.85, hero.run } } },
    { actor "Tenth", { { 0, clips.collapse "DropKatana" }, { 1.3, clips.kneel, fade = 0.2 } } },
    { actor "Eleventh", { { 0, clips.collapse "DropLightSaber", speed = 0.8 }, { 1.6, clips.kneel, fade = 0.2 }, { 4.4, clips.point_up, fade = 0.4 }, { 8.4, clips.kneel, fade = 0.4 } } },
  },
  effects = { { 0.7, { -2.2, 0.1, 15 }, IMPACT, shake = 2 }, { 1, { 2.2, 0.1, 15 }, IMPACT } },
  sounds = { sound(0, "effects/big_impact"), sound(0.7, "effects/armour_break"), sound(9.2, "enemies/robot_dead"), sound(9.9, "effects/stomp"), sound(10.1, "effects/hop") },
})

return { backlot = plaza.set("Backlot", BACKLOT), entrance = entrance, stand = stand, victory = victory }
