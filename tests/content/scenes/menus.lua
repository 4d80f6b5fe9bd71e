-- The game's UI over a patch of grass.
return {
  object "Camera" { tag = "MainCamera", rotation = { 0, 90, 0 }, Camera { background = "Color", backgroundColor = "#86B86A" } },
  prefab "ui/game_ui" {},
}
