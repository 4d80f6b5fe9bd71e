-- The dreamer wakes, and nearly all of it was a dream.

local S, P, poser, staging, style, vec = require "lib/shapes", require "lib/palette", require "lib/rigs/poser", require "lib/staging", require "ui/style", require "lib/vec"
local acting, rig, deer_rig = require "animation/people/acting", require "lib/people/rig", require "models/creature/deer_rig"
local GROUND = require("scenes/hospital/ward").GROUND
local actor, sound, wave = staging.actor, staging.sound, poser.wave

-- The beats, in seconds. A skip lands just before the credits.
local FACE, WAKE, SIT, TOYS, CHEER, KNOCK, VISITOR, GASP, OUTSIDE, BACK, STRETCH, CREDITS, END = 4, 6.5, 8.5, 13, 18.5, 21.2, 23.6, 26.4, 28.6, 33, 34.2, 38.4, 46
local DOCTOR = { color = style.yellow, voice = { "character_edit/clerk_1", "character_edit/clerk_2" } }
local VIEW = { from = { -1.5, 1.6, -3.2 }, look = { 0.75, 1.6, 0.6 }, lens = 48 }

-- The arms are degrees forward, degrees outward, and the elbow's bend.
local function in_bed(length, pose_at)
  return poser.bake(rig, { length = length, loop = true }, function(t)
    local lean, forward, outward, elbow, head = pose_at(t)
    return { move = { 0, -0.9, 0 }, Pelvis = { -lean, 0, 0 }, Head = head, LeftFoot = { 0, 0.03, 0.85, -30 }, RightFoot = { 0, 0.03, 0.85, -30 },
      LeftUpperArm = { -forward, 0, -outward }, LeftForearm = { -elbow, 0, 0 }, RightUpperArm = { -forward, 0, outward }, RightForearm = { -elbow, 0, 0 } }
  end)
end
local asleep = in_bed(3, function(t) return 58 + wave(t), 12, 14, 25, { 0, 0, 3 } end)
local awake = in_bed(3, function(t) return 2, 20, 14, 50, { 0, 25 + 20 * wave(t), 0 } end)
local glad = in_bed(0.5, function(t) return 4, 10, 128 + 14 * wave(t), 15, { -10, 0, 0 } end)
local turned = in_bed(3, function() return 2, 20, 14, 50, { 0, -55, 0 } end)
local aghast = in_bed(0.2, function(t) return 10, 50, 22, 118, { -4, -50 + 1.5 * wave(t), 0 } end)

local doctor = require "lib/people/figure" {
  sex = "male", fine = true, hair = "thinning", beard = "handlebar", accessory = "glasses", hairColor = P.white,
  shirt = "office", pants = "whites", shoes = "brogues",
  S.torus { 0.1, 0.012, at = { 0, 1.19, 0.04 }, rotation = { 40, 0, 0 }, bone = "Chest", color = P.charcoal, sides = 4 },
  S.cylinder { 0.035, 0.02, at = { 0.05, 1.04, 0.15 }, axis = "z", bone = "Chest", color = P.steel, gloss = 1 },
}

local bouquet = each({ P.red, P.yellow, P.pink, P.lilac, P.white }, function(color, i)
  local tip = vec(-0.26, 0.05 * i - 0.12, 0.06 * (i % 2))
  return { S.limb { { 0.14, 0, 0 }, tip, radius = 0.008, color = P.leaf, segments = 4 }, S.sphere { 0.05, at = tip, color = color, segments = 6, lumpy = 0.01 } }
end)

local function eyelids(at, closed)
  return { at, each({ "Male", "Female" }, function(sex) return call("Cast/You/" .. sex, "CharacterCustomization.SetFaceShape", "Eye_Close", closed) end), always = true }
end

local RESTING_HEAD = rig.at.Head - rig.at.Neck
local function deer_head(height) return vec(0, height - GROUND, 1.3) - deer_rig.at.Neck end

return { VIEW = VIEW, scene = staging.scene "Ending" {
  duration = END, stays = true,
  cast = {
    prefab "prefabs/people/person" { name = "You", at = { 0, 0.76, 0.72 }, rotation = { 0, 180, 0 }, CharacterCustomController { IsYou = true } },
    object "Doctor" { at = { -1.15, 0, 0.7 }, rotation = { 0, 135, 0 }, Model { doctor } },
    prefab "prefabs/creature/deer_figure" {
      name = "Deer", at = { 4.62, GROUND, 0.1 }, rotation = { 0, -90, 0 },
      override "//Head" { object "Bouquet" { at = { 0, -0.05, 0.28 }, Model { bouquet } } },
    },
    object "Tune" { AudioSource { "sound/music/level_e", group = "BGM", volume = 0.35, loop = true, playOnAwake = true } },
  },
  fade = { { 0, 1 }, { 0.8, 1 }, { 2, 0 } },
  cameras = {
    { 0, from = { 1.15, 1.5, 0.75 }, to = { 1.05, 1.55, 0.2 }, look = { 1.15, 1.5, 1.6 } },
    { FACE, from = { 0, 2.5, 0 }, to = { 0, 2.05, 0.5 }, look = { 0, 1.25, 1.4 } },
    { SIT, from = { 0.9, 1.5, -2.7 }, to = { 0.3, 1.5, -2.2 }, look = { -0.45, 1.35, 0.7 } },
    { TOYS, from = { -3.05, 1.2, 0.6 }, to = { -2.2, 1.2, 0.6 }, look = { -3.05, 1.08, 1.6 }, lookTo = { -2.1, 1.1, 1.6 } },
    { CHEER, from = { 0.2, 1.6, -1.7 }, to = { 0, 1.6, -2.4 }, look = { -0.2, 1.45, 0.7 } },
    { VISITOR, from = { -0.3, 1.6, -1 }, to = { 1.2, 1.75, -0.5 }, look = { 3.2, 1.8, 0.1 } },
    { GASP, from = { 1.9, 1.6, -0.6 }, to = { 1.2, 1.6, -0.2 }, arrive = GASP + 0.25, look = { 0, 1.55, 0.7 } },
    { OUTSIDE, from = { 7, 2.4, -4 }, to = { 8.6, GROUND + 1.4, -3.4 }, look = { 3.4, 1.6, 0.1 }, lookTo = { 4.4, GROUND + 1.6, 0.1 }, arrive = BACK - 1 },
    with(VIEW, { BACK }),
  },
  moves = {
    { actor "Deer//Head", position = { { VISITOR, deer_head(-0.2) }, { VISITOR + 1.4, deer_head(1.65), "OutBack" } },
      rotation = { { VISITOR + 1.6, { 0, 0, 0 } }, { VISITOR + 2, { 0, -18, 14 } } } },
    { actor "You/Bones//Head", position = { { STRETCH, RESTING_HEAD }, { STRETCH + 1, RESTING_HEAD + { -2.1, 0.6, 0.55 }, "OutElastic" } } },
  },
  animations = {
    { actor "You", { { 0, asleep }, { SIT, awake, fade = 0.5 }, { CHEER, glad }, { KNOCK + 0.4, turned, fade = 0.4 }, { GASP, aghast, fade = 0.1 }, { BACK, turned } } },
    { actor "Doctor", { { 0, rig.clips.idle }, { SIT + 0.6, acting.present, fade = 0.4 }, { TOYS, rig.clips.idle }, { KNOCK + 0.6, acting.present, fade = 0.3 },
      { BACK, rig.clips.idle }, { STRETCH + 1.2, acting.shrug, fade = 0.4 }, { CREDITS, rig.clips.idle } } },
  },
  values = { { call("Cast/You", "CharacterCustomController.SetMouthOpen"),
    { { CHEER, 0 }, { CHEER + 0.2, 80 }, { KNOCK, 80 }, { KNOCK + 0.2, 0 }, { GASP, 0 }, { GASP + 0.15, 100 }, { BACK, 100 }, { BACK + 0.5, 20 } } } },
  activations = { { actor "Tune", { { TOYS, KNOCK } } } },
  lines = {
    { 1.5, FACE + 1.5, "hospital/Friday" }, { SIT + 0.7, TOYS - 0.1, "hospital/InStock", DOCTOR }, { TOYS + 0.3, 16, "hospital/Toys" }, { 16.1, CHEER, "hospital/Dream" },
    { CHEER + 0.2, KNOCK, "character_edit/Saved" }, { KNOCK + 0.8, VISITOR + 1, "hospital/Visitor", DOCTOR }, { GASP + 0.4, OUTSIDE + 1.5, "hospital/NinthFloor" },
    { STRETCH + 1.3, CREDITS - 0.1, "character_edit/Neck", DOCTOR },
  },
  sounds = with(each({ 0.2, 1.3, 2.4, 3.5, 4.6, 5.7, 6.5, 7.1, 7.7, GASP, GASP + 0.25, GASP + 0.5, GASP + 0.75, GASP + 1 }, function(at) return sound(at, "endings/beep") end), {
    sound(WAKE, "effects/chime", 0.5), sound(CHEER, "effects/unlock", 0.7), sound(KNOCK, "impacts/butt", 0.5), sound(KNOCK + 0.25, "impacts/butt", 0.5),
    sound(VISITOR, "creature/neck_stretch"), sound(VISITOR + 1.8, "creature/hurt_1", 0.5), sound(OUTSIDE + 1, "character_edit/whistle", 0.5),
    sound(STRETCH, "creature/neck_stretch", 1, 1.3),
  }),
  signals = {
    eyelids(0.3, 100), eyelids(WAKE, 0), eyelids(WAKE + 0.5, 100), eyelids(WAKE + 0.65, 0),
    { CREDITS, { call("/Credits Roll", "CreditScroller2.StartCredit"), call("/Credits Roll", "CreditScroller2.PlayBGM") } },
  },
} }
