-- The managers that last for the whole run.
return object "ManagerContainer (DontDestroy)" {
  UpdateManager {},
  SaveDataManager {},
  ManagerContainer {},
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

  prefab "prefabs/shell/sound_manager" {},
  object "Language" {
    LanguageUtility {},
    LanguageTermUtility { languageSource = "text/languages" },
  },
}
