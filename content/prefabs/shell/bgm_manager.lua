-- A scene's music. The source's volume here is the base volume. While the publisher's advert pauses the game,
-- the music holds its place.
return object "BGMManager" {
  AudioSource { group = "BGM", loop = true, volume = 0.55 },
  BGMManager {},
  SoundPauseComponents { CAudiosources = { ref "." } },
}
