-- The two cut-scenes before the duel: the deer reaches the roof, and the rules are agreed.

local staging, cast, S = require "lib/staging", require "scenes/duel/cast", require "scenes/duel/stagecraft"
local acting, upright, dog = require "animation/duel/acting", require("models/creature/human_rig").clips, require("models/animals/dog_rig").clips
local moves = require "animation/creature/human/moves"
local actor, sound = staging.actor, staging.sound

local arrival = staging.scene "Arrival" {
  duration = 19,
  cast = { cast.hero("Hero", { rotation = S.EAST }), cast.king("King") },
  fade = { { 0, 1 }, { 0.8, 0 } },
  cameras = {
    { 0, from = { 16, -5, -32 }, to = { 5, 5, -15 }, look = { 0, -4, 0 }, lookTo = { -2, 1.5, 2 } },
    { 3.4, from = { -1.5, 0.6, -2.6 }, to = { 1.2, 1.1, -2.8 }, look = { -7, 1.9, 0 }, lookTo = { -1.8, 1.6, 0 } },
    { 6.4, from = { 0.6, 1.1, 0.5 }, to = { 0.3, 1.5, 3.6 }, look = { 0, 2.3, 8 } },
    { 10, from = { -2.2, 1.7, 2 }, to = { -3.2, 1.7, 1.6 }, look = { -7.4, 1.6, 4.6 }, lookTo = { -3.2, 1.7, 8 }, ease = "Linear" },
    { 13.4, from = { 0.7, 2, 4.9 }, to = { 0.5, 2.05, 5.4 }, look = { 0, 2.15, 8 } },
    { 16.4, from = { -3, 0.7, -6.5 }, look = { 0, 3, 6 }, lookTo = { 0.3, 1.5, 0 }, arrive = 17.8, lens = 44 },
  },
  moves = {
    { actor "Hero", position = { { 2.8, S.DOOR }, { 6.2, S.LEFT, "Linear" } },
      rotation = { { 6.2, S.EAST }, { 6.6, { 0, 10, 0 } }, { 17.3, { 0, 10, 0 } }, { 17.8, S.EAST } } },
    { actor "King", position = { { 16.6, S.THRONE }, { 17.2, { 0.8, 5, 3.5 }, "OutQuad" }, { 17.7, S.RIGHT, "InQuad" } },
      rotation = { { 16.6, S.SOUTH }, { 17.6, { 0, 270, 0 } } } },
  },
  animations = {
    { actor "Hero", { { 0, upright.walk }, { 6.2, acting.stand, fade = 0.3 }, { 16.7, acting.look_up }, { 17.7, acting.reel }, { 18.2, acting.stand, fade = 0.4 } } },
    { actor "King", { { 0, acting.sit }, { 6.8, acting.sit_speak, fade = 0.3 }, { 16.45, moves.jump }, { 17.7, moves.hard_landing, speed = 0.4, fade = 0 } } },
  },
  lines = {
    { 0.8, 3.4, "duel/Top" }, { 3.7, 6.3, "duel/Stairs" }, { 6.8, 9.9, "duel/Twelfth", S.KING }, { 10.1, 13.3, "duel/Eleven", S.KING },
    { 13.5, 16.4, "duel/SameDesk", S.KING },
  },
  effects = { { 17.7, S.RIGHT + { 0, 0.1, 0 }, S.dust, shake = 3 } },
  sounds = with(each(6, function(i) return sound(3 + 0.52 * i, "creature/step_" .. i % 3 + 1) end),
    { sound(16.6, "effects/hop"), sound(17.7, "effects/big_impact") }),
}

local face_off = staging.scene "Face Off" {
  duration = 13,
  cast = { cast.hero("Hero", { at = S.LEFT, rotation = S.EAST }), cast.king("King", { at = S.RIGHT, rotation = S.WEST }), cast.dog("Dog") },
  cameras = {
    { 0, from = { -1, 1.3, -2.2 }, to = { -0.8, 1.4, -2 }, look = { 1.5, 2, 0 }, lens = 46 },
    { 3.6, from = { -2.4, 0.6, -0.2 }, to = { -2.6, 0.65, 0.3 }, look = { -6, 0.6, 1 }, lookTo = { -4.2, 0.6, 2.4 }, arrive = 4.8 },
    { 7.4, from = { 0.9, 1.1, -1.9 }, to = { 0.4, 1.2, -1.6 }, look = { -1.5, 1.7, 0 } },
    { 8.8, from = { -0.9, 1.1, -2.1 }, to = { -0.5, 1.2, -1.8 }, look = { 1.5, 1.9, 0 } },
    { 10.2, from = { 0, 1.2, -3.8 }, to = { 0, 1.75, -7.4 }, look = { 0, 1.41, 0 }, ease = "OutCubic" },
  },
  moves = { { actor "Dog", position = { { 3.4, S.DOOR }, { 4.7, S.CORNER, "Linear" } }, rotation = { { 4.6, { 0, 60, 0 } }, { 4.9, { 0, 125, 0 } } } } },
  animations = {
    { actor "Hero", { { 0, acting.stand }, { 7.5, acting.flex, fade = 0.2 }, { 10.3, acting.guard, fade = 0.3 } } },
    { actor "King", { { 0, acting.speak }, { 8.9, acting.flex, fade = 0.2 }, { 10.3, acting.guard, fade = 0.3 } } },
    { actor "Dog", { { 0, dog.run }, { 4.7, dog.idle }, { 5, dog.attack }, { 5.7, dog.idle } } },
  },
  activations = { { actor "Dog", { { 3.4, 13 } } }, { ref "/Coach", { { 13 } } } },
  lines = { { 0.2, 3.5, "duel/Turns", S.KING }, { 5, 7.4, "duel/Bet", S.DOG }, { 10.6, 12.9, "duel/Begin" } },
  sounds = { sound(7.5, "enemies/muscle_flex_1"), sound(8.9, "enemies/muscle_flex_2"), sound(11, "endings/gong") },
}

return { arrival, face_off }
