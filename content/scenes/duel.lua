-- The command duel with the Twelfth Deer, and the ending that goes round again.

local cast, fighter = require "scenes/duel/cast", require "scenes/duel/fighter"
local dog_clips = require("models/animals/dog_rig").clips

local function voice(name) return "sound/endings/" .. name end

return {
  object "Duel" {
    BigBossFighterManager {
      Bosses = { ref "/Player", ref "/Boss" }, AttackInterval = 4.6,
      impulseSource_Big = ref "Big Jolt", impulseSource_Small = ref "Small Jolt",
      buttonsDescription = ref "/HUD/Description", buttonsDescriptionOpener = ref "/HUD/Opener", HowToPlay = ref "/HUD/How To Play",
      intro1 = ref "/Arrival", intro2 = ref "/Face Off", ["end"] = ref "/Defeat", shot = ref "/Reign", dontShot = ref "/Mercy",
      UI = ref "/HUD", LoadBlack = ref "/Panels/Black", DiedPanel = ref "/Panels/Died", toTitleText = ref "/Panels/Died/Card/Give Up",
      skipButton = ref "/Panels/Skip", choiceButton = ref "/Panels/Choice",
      dogVoice = ref "Dog Voice", DogVoices = each({ "bark", "bark_twice", "growl", "whine" }, voice),
    },
    MenuManagerWithoutUIManager { MenuParent = ref "/Panels/Pause" }, MenuCall {}, SettingCall {}, AchievementsCall {}, SceneChanger {},
    -- The second of the boss deer's scenes, and of their era.
    EraManager { _CurrentEra = "BossDeer" },
    object "Debris" { Fracturer {} },
    object "Big Jolt" { ImpulseSource { strength = 2 } },
    object "Small Jolt" { ImpulseSource { strength = 0.8 } },
    object "Dog Voice" { AudioSource { volume = 0.6 }, PitchRandomizer {} },
  },
  object "Camera" { tag = "MainCamera", Camera { nearClip = 0.15 }, AudioListener {}, CameraBrain {} },
  object "Ringside" { at = { 0, 1.75, -7.4 }, rotation = { 2.6, 0, 0 }, VirtualCamera { fieldOfView = 40 } },

  require "scenes/duel/roof",
  fighter("Player", true, { at = { -1.5, 0, 0 }, rotation = { 0, 90, 0 } }),
  fighter("Boss", false, { at = { 1.5, 0, 0 }, rotation = { 0, -90, 0 } }),
  cast.dog("Coach", { active = false, at = { -4.2, 0, 2.4 }, rotation = { 0, 125, 0 },
    Animator { { layers = { { name = "Base", states = { { "Idle", dog_clips.idle, speed = 2 } } } } } } }),

  require "scenes/duel/opening", require "scenes/duel/defeat", require "scenes/duel/reign", require "scenes/duel/mercy",

  require "ui/duel/screen",
  prefab "ui/settings_panel" {},
  prefab "prefabs/shell/achievements" {},
  prefab "prefabs/shell/bgm_manager" {},
  prefab "prefabs/shell/credits_roll" {},
}
