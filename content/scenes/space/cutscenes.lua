-- The deer arrives at the crossing and meets the dreamer; and, in the end, gets the dreamer out of bed.

local S, P, layers, staging, style, vec = require "lib/shapes", require "lib/palette", require "lib/effects/layers", require "lib/staging", require "ui/style", require "lib/vec"
local set, acting, deer = require "scenes/space/set", require "animation/people/acting", require("models/creature/deer_rig").clips
local actor, sound, FACE = staging.actor, staging.sound, set.DREAMER_FACE

local MARK = vec(0, 0, -6)
local cast = {
  set.objects,
  prefab "prefabs/creature/deer_figure" { name = "Deer", at = MARK, override "//Antlers" { active = false } },
}
local BRIGHT_ANTLERS = { actor "Deer//SpaceAntlers", { { 0 } } }

local function backstage(scene) return { with(scene, { active = false, at = set.BACKSTAGE }) } end
local function burst(scale, color)
  return object "Burst" { scale = scale,
    layers.flash { realTime = true, lifetime = 0.5, colors = { color } }, layers.ring { realTime = true, lifetime = 0.8, size = 4 },
    layers.stars { realTime = true, burst = 16, spread = 180, gravity = 0, lifetime = 1.2 } }
end

local function arrival()
  local LAND, REVEAL, MUMBLE, WAKE, READY, END = 3.6, 5, 8.6, 11, 12.4, 16
  return staging.scene "Arrival" {
    duration = END, cast = cast, fade = { { 0, 1 }, { 0.8, 0 } },
    cameras = {
      { 0, from = { 46, -14, -44 }, to = { 24, 12, -32 }, look = { -12, -10, -4 }, lookTo = { -2, 1, -4 }, lens = 46 },
      { LAND - 0.3, from = { 3.2, 1.2, -1.5 }, to = { 2.4, 1.3, -2.4 }, look = MARK + { 0, 1.2, 0 } },
      { REVEAL, from = { 1.6, 1.2, -11 }, to = { 2.2, 0.8, -12.5 }, look = { 0, 1, 0 }, lookTo = { 0, 3, 0 }, lens = 50 },
      { MUMBLE, from = FACE + { 14, -6, -62 }, to = FACE + { 4, -2, -50 }, look = FACE },
      { READY, from = { -2.2, 1, -2.4 }, to = { -1.2, 1.5, -2.8 }, look = MARK + { 0, 1.6, 0.4 } },
    },
    moves = { { actor "Deer",
      position = { { 0, { -26, -45, -22 } }, { 2.5, { -6, 14, -12 }, "OutQuad" }, { LAND, MARK, "InQuad" } },
      rotation = { { 0, { -1080, 0, 0 } }, { LAND, { 0, 0, 0 }, "Linear" } } } },
    animations = { { actor "Deer", { { 0, deer.fall }, { LAND, deer.idle, fade = 0.15 } } }, { actor "Dreamer", { { 0, acting.float, speed = 0.5 } } } },
    activations = { { actor "Deer//Antlers", { { 0, READY + 0.7 } } }, { actor "Deer//SpaceAntlers", { { READY + 0.7 } } } },
    values = { { call("Cast/Dreamer", "CharacterCustomController.SetMouthOpen"),
      each(9, function(i) return { MUMBLE + 0.25 * i, i % 2 == 0 and 45 or 0 } end) } },
    lines = {
      { 0.9, REVEAL - 0.3, "space/Crossing" }, { REVEAL + 0.8, MUMBLE, "space/Dreamer" },
      { MUMBLE + 0.3, READY - 0.2, "space/FiveMinutes", { color = style.yellow, voice = "space/mumble" } }, { READY, END, "space/Hold" },
    },
    effects = { { LAND, MARK, layers.puffs { realTime = true, burst = 20 }, shake = 2 }, { READY + 0.65, MARK + { 0, 2, 0.7 }, burst(0.6, P.neonBlue) } },
    sounds = { sound(0.3, "character_edit/whistle", 0.6), sound(LAND, "effects/stomp"), sound(REVEAL + 0.5, "cutscenes/snore", 1, 0.6),
      sound(WAKE, "cutscenes/sting"), sound(READY + 0.65, "effects/beam_blade_on") },
    signals = { { 0.2, set.face("Cast/Dreamer", "Eye_Close", 100) }, { WAKE, set.face("Cast/Dreamer", "Eye_Close", 0) }, { WAKE, set.face("Cast/Dreamer", "Angry", 100) } },
  }
end

local function sunrise()
  local CHARGE, FIRE, FLIGHT, HIT, AFTER, END = 2.5, 5.5, 7.5, 11, 13.5, 17.5
  local ANTLERS, NEAR = MARK + { 0, 2, 0.8 }, set.DREAMER + { 0, -9, -40 }
  local MOUTH = NEAR + vec(0, 1.41, 0) * set.DREAMER_SCALE
  local IN_SUN = set.SUN + { -42, -95, -72 }
  local function ray(radius, color) return S.limb { { 0, 0, 0 }, MOUTH - ANTLERS, radius = 0.1 * radius, tip = radius, color = color } end
  return staging.scene "Sunrise" {
    duration = END, fade = { { END - 1.5, 0 }, { END - 0.3, 1 } },
    cast = { cast,
      object "Charge" { at = ANTLERS, Model { { S.sphere { 1, color = P.neonBlue } }, materials = { "materials/additive" }, castShadows = false } },
      object "Ray" { at = ANTLERS, Model { { ray(2, P.white) }, materials = { "materials/unlit" }, castShadows = false },
        object "Halo" { Model { { ray(3.6, P.neonBlue) }, materials = { "materials/additive" }, castShadows = false } } },
    },
    cameras = {
      { 0, from = { 2, 1, -13 }, to = { 1.5, 0.7, -11.5 }, look = { 0, 4, 4 }, lens = 55 },
      { CHARGE, from = { 2.6, 1, -1.6 }, to = { 1.6, 1.4, -2.6 }, look = MARK + { 0, 1.7, 0.4 } },
      { FIRE, from = { -42, 9, -22 }, to = { -46, 12, -26 }, look = { 0, 5, 22 }, lens = 46 },
      { FLIGHT, from = { -20, 8, -40 }, to = { 10, 14, 0 }, look = { 10, 6, 60 }, lookTo = { 90, 40, 150 }, lens = 55 },
      { HIT - 0.2, from = set.SUN + { -100, -10, -170 }, to = set.SUN + { -190, -30, -330 }, look = set.SUN, ease = "OutQuad" },
      { AFTER, from = { -3.4, 0.9, -10 }, to = { -4.6, 1.2, -12.5 }, look = MARK + { 0.6, 1.6, 0 } },
    },
    moves = {
      { actor "Dreamer", position = { { FIRE + 1, NEAR }, { HIT, IN_SUN, "InSine" } },
        rotation = { { FLIGHT + 0.8, set.FACING }, { HIT, { 0, 210, 720 }, "InSine" } } },
      { actor "Charge", scale = { { CHARGE, 0.01 }, { FIRE, 0.6 } } },
      { actor "Ray", scale = { { FIRE, 0.01 }, { FIRE + 0.3, 1, "Linear" } } },
      { actor "Sun", scale = { { HIT, 1 }, { HIT + 1, 1.08, "OutElastic" }, { AFTER, 1.08 }, { END, 2.2, "InQuad" } } },
    },
    animations = { { actor "Deer", { { 0, deer.idle } } },
      { actor "Dreamer", { { 0, acting.float }, { FIRE + 0.3, acting.gasp, fade = 0.2 }, { FIRE + 1.2, acting.sprawl, fade = 0.4 } } } },
    activations = { BRIGHT_ANTLERS, { actor "Charge", { { CHARGE, FLIGHT } } }, { actor "Ray", { { FIRE, FLIGHT } } } },
    values = { { call("Cast/Dreamer", "CharacterCustomController.SetMouthOpen"), { { 0, 90 }, { 1, 100 } } } },
    lines = { { CHARGE + 0.2, FIRE - 0.2, "space/Morning" }, { AFTER + 0.2, END - 0.8, "space/Sunrise" } },
    effects = { { FIRE + 0.3, MOUTH + { 0, 0, -13 }, burst(9, P.neonBlue), shake = 3 }, { HIT, IN_SUN + { 0, 60, -20 }, burst(45, P.white), shake = 3 } },
    sounds = { sound(0, "space/yawn", 0.7), sound(CHARGE, "enemies/eel_charge"), sound(FIRE, "guns/cannon"), sound(FIRE, "effects/mouth_laser"),
      sound(FIRE + 0.3, "effects/big_impact"), sound(FLIGHT, "character_edit/whistle", 0.7), sound(HIT, "impacts/boom_large"), sound(HIT + 0.3, "impacts/sizzle"),
      sound(AFTER, "cutscenes/morning"), sound(END - 2, "endings/beep"), sound(END - 1, "endings/beep") },
    signals = { { HIT, call("Cast/Dreamer", "CharacterCustomController.HitSun") } },
  }
end

return { arrival = backstage(arrival()), sunrise = backstage(sunrise()) }
