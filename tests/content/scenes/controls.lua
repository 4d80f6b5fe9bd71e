-- The touch controls over the gallery, with a probe that shows what the game's input reads.
return {
  require "scenes/gallery",
  prefab "ui/touch_controls" {},
  object "Probe" { InputProbe {} },
}
