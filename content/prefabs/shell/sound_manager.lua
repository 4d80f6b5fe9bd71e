return object "SoundManager" {
  SoundManager { pool_OneShot = ref "OneShot", pool_OneShot_Soft = ref "OneShot Soft", audioMixer_SE = "SE", Volume = 0 },
  object "OneShot" { AudioSource { volume = 0.9 } },
  object "OneShot Soft" { AudioSource { volume = 0.45 } },
}
