-- The ending for those who shoot: the deer gets the job, until the next one comes up the stairs.

local staging, cast, S = require "lib/staging", require "scenes/duel/cast", require "scenes/duel/stagecraft"
local acting, upright, dog = require "animation/duel/acting", require("models/creature/human_rig").clips, require("models/animals/dog_rig").clips
local people, props, style, vec = require "animation/people/acting", require "models/duel/props", require "ui/style", require "lib/vec"
local actor, sound = staging.actor, staging.sound

-- The beats, in seconds. A skip lands on 65, just before the credits.
local BANG, GONE, CROWNED, THRONE, FORMS, YEARS, NECK, HEAVEN, NEXT, GREET, CREDITS, END = 3, 9, 13.5, 17, 22, 28, 37, 43.5, 51, 56, 65.05, 75
local SKY = vec(0, 0, -700)
local CLERK = { color = style.yellow, voice = { "character_edit/clerk_1", "character_edit/clerk_2" } }

local function pile(name, x)
  return object(name) { at = { x, 0.92, 0 }, Model { props.forms } }
end

local function growing(name, from)
  return { actor("Desk/" .. name), scale = { { from, { 1, 0.05, 1 } }, { YEARS + 4, { 1, 1, 1 }, "Linear" } } }
end

return { staging.scene "Reign" {
  duration = END, hold = true,
  cast = {
    cast.hero("Hero", { rotation = S.EAST }), cast.king("King", { at = S.RIGHT, rotation = S.WEST }), cast.king("Heir", {}, cast.HEIR), cast.dog("Dog"),
    object "Crown" { Model { props.crown } },
    object "Desk" { at = { 0, 0.5, 6.95 }, Model { props.desk }, pile("In", -0.9), pile("Out", 0.9) },
    object "Tune" { AudioSource { "sound/music/extra", group = "BGM", volume = 0.4, loop = true, playOnAwake = true } },
    with(require "scenes/character_edit/heaven", { at = SKY,
      prefab "prefabs/people/person" { name = "Newcomer", at = { 1.9, 0.2, 0.8 }, rotation = { 0, -48, 0 }, CharacterCustomController { isRandomStart = true } } }),
  },
  fade = { { HEAVEN - 0.5, 0 }, { HEAVEN, 1 }, { HEAVEN + 0.5, 0 }, { NEXT - 0.5, 0 }, { NEXT, 1 }, { NEXT + 0.5, 0 } },
  cameras = {
    { 0, from = { 0.9, 1.5, -1.1 }, to = { 0.4, 1.6, -0.8 }, look = { -1.5, 1.65, 0 } },
    { BANG - 0.2, from = { 0.3, 1.3, -6 }, look = { 0.3, 1.2, 0 } },
    { 5.2, from = { 2.2, 2.6, -2 }, to = { 2.5, 2.1, -1.4 }, look = { 2.6, 0.3, 0 } },
    { GONE + 0.5, from = { 4.4, 1.7, 1.8 }, to = { 5, 1.7, 2.2 }, look = { 7.9, 1.6, 4 } },
    { 11.6, from = { 1.4, 1.2, -3.2 }, to = { 1, 1.5, -2.2 }, look = { 0, 1.6, 0 }, lookTo = { -1.5, 1.9, 0 }, arrive = CROWNED },
    { THRONE, from = { 2.4, 0.7, -0.5 }, to = { 1, 1, 2.5 }, look = { 0, 2.1, 8 } },
    { FORMS, from = { -0.3, 2.2, 4 }, to = { 0.3, 2.2, 3.2 }, look = { 0, 2.1, 8 } },
    { YEARS, from = { 7, 4, -5 }, to = { -2, 3, -6 }, look = { 0, 1.6, 6 }, ease = "Linear" },
    { 32.5, from = { -3.2, 0.8, -1.8 }, look = { -3, 0.9, 4 }, lookTo = { -7.5, 1, 0.6 } },
    { NECK, from = { 0.2, 2.3, 4.6 }, to = { 0.1, 2.3, 5.2 }, look = { 0, 2.25, 8 } },
    { HEAVEN, from = SKY + { 1.4, 2.4, 7 }, to = SKY + { 0.6, 1.6, 5.2 }, look = SKY + { 0.8, 1.3, 0 }, lens = 36 },
    { HEAVEN + 4, from = SKY + { -0.3, 1.5, 6.2 }, look = SKY + { -0.3, 1.4, 0 }, blend = 0.5 },
    { NEXT, from = { -1.5, 0.6, -2.6 }, to = { 1.2, 1.1, -2.8 }, look = { -7, 1.9, 0 }, lookTo = { -1.8, 1.6, 0 } },
    { GREET, from = { 0.6, 1.1, 0.5 }, to = { 0.3, 1.5, 3.6 }, look = { 0, 2.3, 8 } },
    { 60.5, from = { 1.2, 1.6, -5 }, to = { 9, 9, -21 }, look = { 0, 1.8, 5 }, lookTo = { 0, 1, 2 } },
  },
  moves = {
    { actor "Hero", position = { { NEXT, S.LEFT }, { NEXT, S.DOOR }, { GREET - 1, S.LEFT, "Linear" } },
      rotation = { { GREET - 1, S.EAST }, { GREET - 0.5, { 0, 10, 0 } } } },
    { actor "Crown", position = { { GONE, { 3.2, 0.2, 0 } }, { 11.6, { 1.2, 2.4, 0 } }, { CROWNED - 0.5, { -1.5, 2.9, 0 } }, { CROWNED, { -1.5, 2.2, 0 }, "InQuad" } },
      rotation = { { GONE, { 0, 0, 0 } }, { CROWNED, { 0, 900, 0 }, "Linear" } } },
    { actor "Heir", position = { { THRONE, S.LEFT }, { THRONE, { 0, 0, 3 } }, { THRONE + 1.6, { 0, 0, 6.1 }, "Linear" }, { THRONE + 2.5, S.THRONE, "Linear" } },
      rotation = { { THRONE, { 0, 120, 0 } }, { THRONE, { 0, 0, 0 } }, { THRONE + 2.3, { 0, 0, 0 } }, { THRONE + 2.9, S.SOUTH } } },
    { actor "Dog", position = { { THRONE, S.CORNER }, { THRONE, { -2.5, 0, 5.4 } }, { 32.5, { -2.5, 0, 5.4 } }, { NECK, S.DOOR, "Linear" } },
      rotation = { { 32.3, { 0, 150, 0 } }, { 32.7, { 0, 226, 0 } } } },
    growing("In", FORMS), growing("Out", FORMS + 1.5),
    { actor "Heaven/Stock", scale = { { HEAVEN + 4, 0.01 }, { HEAVEN + 4.45, 1, "OutBack" } } },
  },
  animations = {
    { actor "Hero", { { 0, acting.aim }, { BANG, acting.recoil, fade = 0 }, { 6, acting.stand }, { 12, acting.look_up, fade = 0.4 },
      { NEXT, upright.walk, speed = 0.85 }, { GREET - 1, acting.stand }, { 61, acting.guard, fade = 0.4 } } },
    { actor "King", { { 0, acting.kneel }, { BANG, acting.topple, fade = 0.08 } } },
    { actor "Heir", { { 0, acting.flex }, { THRONE, upright.walk, fade = 0 }, { THRONE + 2.6, acting.sit, fade = 0.4 }, { FORMS, acting.stamp },
      { YEARS, acting.stamp, speed = 3 }, { 32.5, acting.slump }, { NECK + 0.8, acting.strain }, { NECK + 3.4, acting.slump, fade = 0.6 },
      { GREET, acting.sit_speak }, { 64, acting.sit } } },
    { actor "Dog", { { 0, dog.idle }, { 32.5, dog.walk, speed = 1.2 } } },
    { actor "Heaven/Clerk", { { 0, people.stamp }, { HEAVEN + 4, people.present, fade = 0.3 } } },
    { actor "Heaven/Newcomer", { { 0, people.float }, { HEAVEN + 5, people.gasp } } },
  },
  values = {
    { call("/Roof/Sky", "Lighting.sunBearing"), { { YEARS, 205 }, { 32.5, 205 + 4 * 360 } } },
    { call("/Roof/Sky", "Lighting.sunIntensity"), each(9, function(i) return { YEARS + (i - 1) * 4.5 / 8, i % 2 == 0 and 0 or 0.62 } end) },
  },
  activations = {
    { ref "/Defeat", {} }, { actor "Hero", { { 0, CROWNED }, { NEXT } } }, { actor "Hero//Pistol", { { 0, GONE } } }, { actor "King", { { 0, GONE } } },
    { actor "Crown", { { GONE, CROWNED } } }, { actor "Heir", { { CROWNED } } }, { actor "Dog", { { 0, NECK } } }, { actor "Desk", { { FORMS, HEAVEN } } },
    { ref "/Roof/Memorial 12/Bust", { { GONE + 1.2 } } }, { actor "Heaven", { { HEAVEN, NEXT } } }, { actor "Tune", { { THRONE, NEXT } } },
  },
  lines = {
    { 0.3, BANG - 0.3, "duel/Simpler" }, { 5.4, GONE, "duel/Bins", S.KING }, { CROWNED + 0.4, THRONE, "duel/Crowned" }, { THRONE + 1, FORMS, "duel/Power" },
    { FORMS + 0.5, YEARS - 1, "duel/Forms" }, { YEARS + 0.3, 32.4, "duel/Years" }, { 33, NECK - 0.2, "duel/BetterOffer" },
    { NECK + 0.3, NECK + 3.2, "duel/TriedNeck" }, { NECK + 3.6, HEAVEN - 0.4, "duel/Chrome" },
    { HEAVEN + 0.7, HEAVEN + 3.9, "character_edit/Report", CLERK }, { HEAVEN + 4.1, NEXT - 0.5, "character_edit/Offer", CLERK },
    { NEXT + 0.8, GREET - 0.5, "character_edit/Ordinary" }, { GREET + 0.3, 60.3, "duel/Thirteenth", S.KING }, { 60.7, 64.6, "duel/Turns", S.KING },
  },
  effects = {
    { BANG, { -0.3, 1.5, -0.2 }, S.blow, shake = 3 }, { GONE, { 2.6, 0.2, 0 }, S.dust }, { GONE + 1.2, { 8.2, 1.6, 3.6 }, S.blow },
    { CROWNED, { -1.3, 1.5, -0.3 }, S.blow, shake = 2 },
  },
  sounds = with(each(12, function(i) return sound(FORMS + 0.5 * i, "effects/stomp", 0.25) end), {
    sound(BANG, "impacts/boom_small"), sound(BANG + 0.7, "impacts/crash"), sound(GONE, "impacts/poof"), sound(GONE + 1.2, "effects/chime"),
    sound(11.4, "character_edit/choir"), sound(CROWNED, "effects/become_human"), sound(YEARS, "effects/time_warp", 0.6), sound(33, "endings/bark", 0.6),
    sound(NECK + 0.8, "creature/neck_stretch", 0.7, 0.5), sound(NECK + 3.3, "impacts/ricochet"), sound(HEAVEN + 4, "effects/appear"), sound(64, "endings/gong"),
  }),
  signals = { { CREDITS, { call("/Credits Roll", "CreditScroller2.StartCredit"), call("/Credits Roll", "CreditScroller2.PlayBGM") } } },
} }
