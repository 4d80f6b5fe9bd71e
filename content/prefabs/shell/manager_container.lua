-- The managers that last for the whole run.
return object "ManagerContainer (DontDestroy)" {
  UpdateManager {},
  SaveDataManager {},
  ManagerContainer {},
  YouManager {},
  TimeScaleManager {},
  SelectableButtonManager {},
  ControllerManager { followsPads = true },
  DataAssetManager {
    bRAMBOKSetting = "tables/debug_switches",
    deerAttackData = "tables/attacks",
    enemyData = "tables/enemies",
    effectData = "tables/effects",
    constant = "tables/constants",
    tvManData = "tables/tv_channels",
  },
  SettingsManager { source = "text/languages" },
  ScreenManager { order = 1 },

  prefab "prefabs/shell/sound_manager" {},
  object "Language" {
    LanguageUtility {},
    LocalizeCommand {
      order = 1,
      Localize_English = call(".", "LanguageUtility.SetLanguage", "English"),
      Localize_Japanese = call(".", "LanguageUtility.SetLanguage", "日本語"),
    },
    LanguageTermUtility { languageSource = "text/languages" },
  },
}
