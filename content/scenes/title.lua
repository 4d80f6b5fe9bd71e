return {
  prefab "prefabs/shell/channel" {},
  require "scenes/title/backdrop",
  require "scenes/title/screen",
  prefab "ui/settings_panel" {},
  prefab "prefabs/shell/achievements" {},
  prefab "prefabs/shell/bgm_manager" {},
  object "Attract Timer" { PVTimeChecker {} },
}
