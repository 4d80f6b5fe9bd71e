-- A scene's music. The source's volume here is the base volume.
return object "BGMManager" {
  AudioSource { group = "BGM", loop = true, volume = 0.55 },
  BGMManager {},
}
