-- The Twelfth Deer is beaten, and the dog fetches something. It holds its last frame for the choice.

local staging, cast, S = require "lib/staging", require "scenes/duel/cast", require "scenes/duel/stagecraft"
local acting, dog = require "animation/duel/acting", require("models/animals/dog_rig").clips
local actor, sound = staging.actor, staging.sound

local FETCHED, ARMED, END = 7.6, 10.2, 18
local BESIDE = { -2.4, 0, -0.5 }

return { staging.scene "Defeat" {
  duration = END, hold = true,
  cast = { cast.hero("Hero", { at = S.LEFT, rotation = S.EAST }), cast.king("King", { rotation = S.WEST }), cast.dog("Dog") },
  cameras = {
    { 0, from = { -0.5, 0.8, -3.6 }, to = { 1, 1, -4.2 }, look = { 1, 2, 0 }, lookTo = { 1.3, 1.3, 0 }, lens = 46 },
    { 2.8, from = { -0.6, 1.2, -1.7 }, to = { -0.2, 1.25, -1.3 }, look = { 1.4, 1.5, 0 } },
    { 6.2, from = { -0.7, 0.6, -3 }, to = { -1.1, 0.9, -2.3 }, look = { -4, 0.7, 0 }, lookTo = { -2.3, 0.65, -0.5 }, arrive = FETCHED },
    { ARMED, from = { -3.6, 2.1, -2.6 }, to = { -3, 2, -2.2 }, look = { 0.7, 1.4, 0 }, lens = 36 },
    { 14, from = { 0, 1.2, -4.4 }, to = { 0, 1.4, -5.8 }, look = { 0, 1.2, 0 } },
  },
  moves = {
    { actor "King", position = { { 0, { 0.6, 0.2, 0 } }, { 1.3, { 1.2, 0.9, 0 }, "OutQuad" }, { 1.8, S.RIGHT, "InQuad" } } },
    { actor "Dog", position = { { 6.2, { -6, 0, -0.5 } }, { FETCHED, BESIDE, "Linear" } }, rotation = { { FETCHED, S.EAST }, { FETCHED + 0.3, { 0, 145, 0 } } } },
  },
  animations = {
    { actor "Hero", { { 0, acting.guard }, { 2, acting.stand, fade = 0.5 }, { ARMED, acting.aim, fade = 0.6 } } },
    { actor "King", { { 0, acting.reel }, { 1.7, acting.kneel, fade = 0.15 }, { 3, acting.kneel_speak }, { 6, acting.kneel },
      { ARMED + 0.3, acting.kneel_speak }, { END - 1.5, acting.kneel } } },
    { actor "Dog", { { 0, dog.trot }, { FETCHED, dog.idle, speed = 2 } } },
  },
  activations = {
    { ref "/Coach", {} }, { ref "/Duel/Debris", {} }, { actor "Dog", { { 6.2 } } }, { actor "Dog//Pistol", { { 0, ARMED } } }, { actor "Hero//Pistol", { { ARMED } } },
  },
  lines = {
    { 3, 6.1, "duel/Beaten", S.KING }, { FETCHED, ARMED, "duel/Stick", S.DOG }, { ARMED + 0.3, 13.9, "duel/Vacancy", S.KING },
    { 14.1, END - 0.5, "duel/Always", S.KING },
  },
  effects = { { 0.02, { 0.7, 1.8, 0 }, S.blow, shake = 3 }, { 1.8, S.RIGHT, S.dust, shake = 1.5 } },
  sounds = { sound(0, "effects/big_impact"), sound(0.2, "endings/gong"), sound(1.8, "effects/armour_break"), sound(ARMED, "effects/equip") },
  signals = { { END - 0.3, call("/Duel", "BigBossFighterManager.Choice_Open") } },
} }
