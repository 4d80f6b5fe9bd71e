-- For those who do not shoot: the story has no page for this, and the deer is sent up to see its author.

local staging, cast, S = require "lib/staging", require "scenes/duel/cast", require "scenes/duel/stagecraft"
local acting, upright, dog = require "animation/duel/acting", require("models/creature/human_rig").clips, require("models/animals/dog_rig").clips
local moves, props = require "animation/creature/human/moves", require "models/duel/props"
local actor, sound = staging.actor, staging.sound

-- The beats, in seconds.
local TOSS, RISE, BEEP, UP, STEP, HURL, END = 1.6, 4.6, 8.4, 14, 18, 20, 25
local BEEPS = each(6, function(i) return BEEP + 1.1 * (i - 1) end)

-- The whole sky blinks in time with the beeps.
local pulse = {}
for _, at in ipairs(BEEPS) do table.move({ { at - 0.02, 0.62 }, { at, 1.6 }, { at + 0.4, 0.62 } }, 1, 3, #pulse + 1, pulse) end

return { staging.scene "Mercy" {
  duration = END,
  cast = { cast.hero("Hero"), cast.king("King", { rotation = S.WEST }), cast.dog("Dog", { rotation = S.WEST }), object "Pistol" { Model { props.pistol } } },
  fade = { { END - 1, 0 }, { END - 0.2, 1 } },
  cameras = {
    { 0, from = { -0.5, 1.4, -5.5 }, to = { -1.5, 1.4, -6.5 }, look = { -0.3, 1.3, 0 }, lookTo = { -2.2, 1.4, 0 } },
    { RISE, from = { -0.8, 1.3, -2 }, to = { -0.8, 1.6, -2 }, look = { 1.5, 1.4, 0 }, lookTo = { 1.5, 1.9, 0 } },
    { BEEP, from = { 0, 5.5, -4.5 }, to = { 0, 8, -5 }, look = { 0, 1.2, 0 } },
    { UP, from = { -0.8, 0.7, -3 }, to = { -0.5, 0.6, -2.6 }, look = { 1.3, 2.1, 0 }, lens = 46 },
    { STEP, from = { -0.6, 1.3, -6 }, look = { -0.6, 1.6, 0 } },
    { HURL + 0.25, from = { 1.5, 0.5, -6 }, lookAt = ref "../Cast/Hero//Chest", blend = 0.3, lens = 34 },
  },
  moves = {
    { actor "Hero", position = { { HURL, S.LEFT }, { END, { -1.5, 110, 70 }, "InQuad" } }, rotation = { { HURL, S.EAST }, { END, { -1400, 90, 0 }, "Linear" } } },
    { actor "King", position = { { STEP, S.RIGHT }, { STEP + 1, { -0.5, 0, 0 }, "Linear" } } },
    { actor "Pistol", position = { { TOSS, { -1.7, 2.2, -0.3 } }, { TOSS + 0.7, { -5, 3.6, -1.5 }, "OutQuad" }, { TOSS + 1.8, { -13, -1, -3 }, "InQuad" } },
      rotation = { { TOSS, { 0, 90, 0 } }, { TOSS + 1.8, { -1200, 90, 0 }, "Linear" } } },
    { actor "Dog", position = { { TOSS + 0.5, { -2.4, 0, -0.5 } }, { TOSS + 2.3, { -9.5, 0, -2.6 }, "Linear" } } },
  },
  animations = {
    { actor "Hero", { { 0, acting.aim }, { TOSS - 0.55, acting.toss }, { TOSS + 0.7, acting.stand }, { BEEP + 0.3, acting.look_up, fade = 0.4 },
      { STEP, acting.stand }, { HURL, upright.fall, fade = 0.1 } } },
    { actor "King", { { 0, acting.kneel }, { RISE + 0.2, acting.speak, fade = 1 }, { BEEP + 0.4, acting.look_up, fade = 0.4 }, { UP, acting.point_up, fade = 0.3 },
      { STEP, upright.walk }, { HURL - 0.65, acting.hurl }, { HURL + 1, moves.greet } } },
    { actor "Dog", { { 0, dog.idle }, { TOSS + 0.5, dog.run } } },
  },
  values = { { call("/Roof/Sky", "Lighting.sunIntensity"), pulse } },
  activations = {
    { ref "/Defeat", {} }, { actor "Hero//Pistol", { { 0, TOSS } } }, { actor "Pistol", { { TOSS, RISE } } }, { actor "Dog", { { 0, RISE } } },
  },
  lines = {
    { TOSS + 0.5, RISE, "duel/Fetch", S.DOG }, { RISE + 0.3, BEEP - 0.1, "duel/Nobody", S.KING }, { BEEP + 0.3, 11, "duel/Beep" },
    { 11.1, UP - 0.1, "duel/Dream", S.KING }, { UP + 0.1, STEP, "duel/OneLeft", S.KING }, { STEP + 0.2, HURL, "duel/Knees", S.KING },
    { HURL + 1.5, END - 0.6, "duel/Space" },
  },
  effects = { { HURL, S.LEFT, S.dust, shake = 3 } },
  sounds = with(each(BEEPS, function(at) return sound(at, "endings/beep") end),
    { sound(TOSS, "enemies/swish"), sound(HURL, "effects/haymaker"), sound(HURL + 0.1, "creature/hurt_2"), sound(HURL + 0.5, "character_edit/whistle", 0.6) }),
} }
