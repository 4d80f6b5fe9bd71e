-- How a perfectly good person comes to be offered a deer's body. It holds its last frame for the question.

local cutscene, particles, style = require "lib/cutscene", require "lib/particles", require "ui/style"
local acting, walking = require "animation/people/acting", require("lib/people/rig").clips
local deer_rig, vec = require "models/creature/deer_rig", require "lib/vec"

local SKY = vec(0, 0, -400)  -- where heaven is

-- The beats, in seconds.
local DEER, LORRY, GASP, DASH, HEAVE, STOP, CHEER = 3.2, 5, 6.6, 7.7, 8.75, 10.7, 11.4
local LOOK_UP, SPLAT, HEAVEN, REGRET, OFFER, STRETCH, ASK, END = 12.9, 13.6, 16.2, 19.6, 22.6, 24, 26.2, 27

local function line(from, to, name, color) return { from, to, "character_edit/" .. name, color = color } end
local function sound(at, path, volume) return { at, "sound/" .. path, volume = volume } end

local cameras = {
  { 0, from = { -3.5, 1.3, 0.6 }, to = { -1.6, 1.2, -0.6 }, look = { -6, 1.3, -5 }, lookTo = { -2.2, 1.15, -5 }, ease = "Linear" },
  { DEER, from = { -2.2, 1.2, 4.6 }, to = { -1.5, 1.35, 3 }, look = { 0, 1.15, 0 }, lookTo = { -0.1, 1.35, 0.2 } },
  { LORRY, from = { -3.4, 0.5, 2.6 }, look = { 20, 2, -0.4 }, lens = 26 },
  { GASP, from = { 0.2, 1.5, -2.4 }, to = { -0.8, 1.55, -3.5 }, arrive = GASP + 0.25, look = { -2, 1.52, -5 }, lens = 32 },
  { DASH, from = { -1.5, 1.5, 7.5 }, to = { -0.5, 1.2, 7 }, look = { -0.6, 1.3, -1 }, lookTo = { 0.4, 1.6, 0 } },
  { STOP - 0.5, from = { -1.6, 1, 4.6 }, to = { -2, 1.1, 4 }, look = { 0.3, 1.2, 0 } },
  { SPLAT + 0.7, from = { -2.6, 2.4, 4.6 }, to = { -2.8, 4.2, 3.8 }, look = { -0.5, 0.8, 0 }, lookTo = { -0.6, 0.6, 0.1 }, blend = 0.5 },
  { HEAVEN, from = SKY + { 1.4, 3, 8 }, to = SKY + { 0.6, 1.6, 5.2 }, look = SKY + { 0.8, 2, 0 }, lookTo = SKY + { 0.8, 1.25, 0 }, lens = 36 },
  { REGRET, from = SKY + { 0.5, 1.6, 2.6 }, to = SKY + { 0.35, 1.6, 2.1 }, look = SKY + { 0, 1.45, -0.6 }, lens = 36 },
  { OFFER, from = SKY + { -0.9, 1.5, 5.4 }, to = SKY + { -0.3, 1.5, 6.2 }, look = SKY + { -1.6, 1.3, 0 }, lookTo = SKY + { -0.3, 1.4, 0 }, blend = 0.4 },
  { ASK - 1, from = SKY + { -0.3, 1.5, 6.6 }, look = SKY + { -0.3, 1.35, 0 }, blend = 0.8 },
}

local RESTING_HEAD = deer_rig.at.Head - deer_rig.at.Neck

local moves = {
  { ref "Hero",
    position = { { 0, { -6.3, 0.12, -5 } }, { DEER, { -2, 0.12, -5 }, "Linear" }, { DASH, { -2, 0.12, -5 } }, { HEAVE - 0.2, { -0.75, 0, -0.3 }, "Linear" },
      { HEAVE + 0.5, { -0.2, 0, 0 } }, { SPLAT, { -0.2, 0, 0 } }, { SPLAT, { 0.3, 0.03, -0.7 } }, { HEAVEN, { 0.3, 0.03, -0.7 } },
      { HEAVEN, SKY + { 1.9, -1.9, 0.8 } }, { HEAVEN + 1.2, SKY + { 1.9, 0.2, 0.8 }, "OutBack" } },
    rotation = { { DEER, { 0, 90, 0 } }, { DEER + 0.4, { 0, 36, 0 } }, { DASH, { 0, 36, 0 } }, { DASH + 0.1, { 0, 16, 0 } }, { HEAVE - 0.3, { 0, 16, 0 } },
      { HEAVE, { 0, 75, 0 } }, { CHEER, { 0, 75, 0 } }, { CHEER + 0.3, { 0, -20, 0 } }, { SPLAT, { 0, -20, 0 } }, { SPLAT, { -90, 135, 0 } },
      { HEAVEN, { -90, 135, 0 } }, { HEAVEN, { 0, -48, 0 } } },
    scale = { { SPLAT, 1 }, { SPLAT, { 1.25, 1.25, 0.1 } }, { HEAVEN, { 1.25, 1.25, 0.1 } }, { HEAVEN, 1 } } },
  { ref "Deer",
    position = { { HEAVE, { 0, 0, 0 } }, { HEAVE + 1.1, { 0, 26, 0 }, "OutQuad" }, { SPLAT - 0.8, { 0, 26, 0 } }, { SPLAT, { -0.2, 0.05, -0.2 }, "InQuad" } },
    rotation = { { HEAVE, { 0, -70, 0 } }, { HEAVE + 1.1, { -720, -70, 0 }, "Linear" } } },
  { ref "Lorry",
    position = { { LORRY, { 46, 0, 0 } }, { GASP, { 24, 0, 0 }, "Linear" }, { HEAVE + 0.2, { 15, 0, 0 }, "Linear" }, { STOP, { 0.6, 0, 0 }, "OutCubic" } },
    rotation = { { HEAVE + 0.4, { 0, -90, 0 } }, { STOP - 0.2, { 5, -90, 0 } }, { STOP + 0.5, { 0, -90, 0 }, "OutBounce" } } },
  { ref "Heaven/Stock", scale = { { OFFER, 0.01 }, { OFFER + 0.45, 1, "OutBack" } } },
  { ref "Heaven/Stock/Deer//Head",
    position = { { STRETCH, RESTING_HEAD }, { STRETCH + 0.9, { -0.1, 0.8, 2.9 }, "OutElastic" } } },
}

local animations = {
  { ref "Hero", { { 0, walking.walk }, { DEER, walking.idle }, { GASP + 0.05, acting.gasp, fade = 0.1 }, { DASH, walking.run, fade = 0.1 },
    { HEAVE - 0.25, acting.heave, fade = 0.1 }, { HEAVE + 0.6, acting.cower }, { CHEER, acting.cheer, fade = 0.3 }, { LOOK_UP, acting.look_up },
    { SPLAT, acting.sprawl, fade = 0 }, { HEAVEN, acting.float, fade = 0 }, { STRETCH + 0.2, acting.gasp }, { ASK - 0.6, acting.float, fade = 0.5 } } },
  { ref "Deer", { { 0, deer_rig.clips.idle }, { HEAVE, deer_rig.clips.fall, fade = 0.1 }, { SPLAT, deer_rig.clips.land, fade = 0 },
    { SPLAT + 0.4, deer_rig.clips.idle } } },
  { ref "Heaven/Clerk", { { HEAVEN, acting.stamp }, { REGRET, acting.shrug, fade = 0.4 }, { OFFER, acting.present, fade = 0.3 } } },
}

local mouth = {
  { GASP, 0 }, { GASP + 0.15, 100 }, { STOP, 100 }, { STOP + 0.3, 0 }, { CHEER, 0 }, { CHEER + 0.2, 80 }, { LOOK_UP, 80 }, { LOOK_UP + 0.1, 10 },
  { STRETCH, 10 }, { STRETCH + 0.3, 100 }, { ASK - 0.6, 100 }, { ASK - 0.2, 30 },
}

local function music(name, tune) return object(name) { active = false, AudioSource { tune, group = "BGM", volume = 0.5, loop = true, playOnAwake = true } } end

return { object "Story" {
  at = { 0, 0, -200 },
  object "Outdoors" { active = false, Lighting { sunBearing = -25, sunHeight = 52 }, require "scenes/character_edit/street" },
  with(require "scenes/character_edit/heaven", { at = SKY }),
  prefab "prefabs/people/person" {
    name = "Hero", active = false, CharacterCustomController { IsYou = true },
    override "Bones//Head" { object "Halo" { active = false, at = { 0, 0.62, 0 }, Model { "models/character_edit/halo" } } },
  },
  prefab "prefabs/creature/deer_figure" { name = "Deer", active = false },
  object "Lorry" { active = false, Model { "models/character_edit/lorry" },
    object "Smoke" { active = false, at = { 0, 0.15, -1.3 },
      particles.puffs { looping = true, burst = 0, rate = 45, emitter = "Box", box = { 2.4, 0.1, 0.3 }, speed = { 0.5, 1.5 } } } },
  object "Dust" { active = false, at = { -0.2, 0.2, 0 }, particles.puffs { burst = 22, speed = { 3, 6 } }, ImpulseSource { strength = 2.5 } },
  object "Sparkle" { active = false, at = SKY + { -2.5, 1, 0.4 }, particles.streaks { burst = 50, spread = 180 } },
  music("Stroll", "sound/music/level_e"), music("Danger", "sound/music/suspense"), music("Lobby", "sound/music/extra"),

  cutscene {
    duration = END, hold = true, cameras = cameras, moves = moves, animations = animations,
    fade = { { 0, 1 }, { 0.15, 1 }, { 0.7, 0 }, { HEAVEN - 0.6, 0 }, { HEAVEN - 0.1, 1 }, { HEAVEN + 0.1, 1 }, { HEAVEN + 0.6, 0 } },
    values = { { call("Hero", "CharacterCustomController.SetMouthOpen"), mouth } },
    activations = {
      { ref "Outdoors", { { 0, HEAVEN } } }, { ref "Deer", { { 0, HEAVEN } } }, { ref "Lorry", { { LORRY, HEAVEN } } },
      { ref "Lorry/Smoke", { { HEAVE + 0.3, STOP + 0.1 } } }, { ref "Dust", { { SPLAT, HEAVEN } } },
      { ref "Hero", { { 0 } } }, { ref "Hero//Halo", { { HEAVEN } } }, { ref "Heaven", { { HEAVEN } } },
      { ref "Heaven/Stock", { { OFFER } } }, { ref "Sparkle", { { OFFER, STRETCH } } },
      { ref "Stroll", { { 0, LORRY } } }, { ref "Danger", { { GASP, STOP } } }, { ref "Lobby", { { REGRET } } },
      { ref "/Ending/Skip", { { 0.5, ASK } } }, { ref "/Ending/Fader", { { ASK } } },
    },
    captions = {
      line(0.6, DEER, "Ordinary"), line(DEER + 0.2, LORRY, "Deer"), line(LORRY + 0.2, GASP, "Lorry"), line(CHEER, SPLAT, "Saved"),
      line(SPLAT + 0.8, HEAVEN - 0.2, "Nearly"), line(HEAVEN + 0.8, REGRET, "Report", style.yellow),
      line(REGRET + 0.1, OFFER, "NoStock", style.yellow), line(OFFER + 0.1, STRETCH + 0.2, "Offer", style.yellow),
      line(STRETCH + 0.3, ASK, "Neck", style.yellow),
    },
    sounds = {
      sound(DEER + 0.5, "creature/hurt_1", 0.5), sound(LORRY, "character_edit/horn"), sound(HEAVE, "effects/hop"), sound(HEAVE + 0.1, "creature/hurt_2"),
      sound(STOP - 1.4, "character_edit/brakes"), sound(CHEER, "effects/unlock", 0.7), sound(SPLAT - 1.5, "character_edit/whistle"),
      sound(SPLAT, "effects/big_impact"), sound(HEAVEN, "character_edit/choir"), sound(HEAVEN + 1, "character_edit/clerk_1"),
      sound(HEAVEN + 1.8, "effects/stomp", 0.3), sound(HEAVEN + 2.7, "effects/stomp", 0.3),
      sound(REGRET + 0.2, "character_edit/clerk_2"), sound(OFFER, "effects/appear"), sound(STRETCH, "creature/neck_stretch"),
    },
    signals = {
      { GASP + 0.1, call("/Editor", "UIControllerDEMO.PlayVoice") }, { SPLAT, call("Dust", "ImpulseSource.GenerateImpulse") },
      { ASK, call("/Editor", "UIControllerDEMO.ChoiceEnable") },
    },
  },
} }
