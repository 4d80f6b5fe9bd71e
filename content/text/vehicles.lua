-- The red motorbike's cut-scene.
return {
  Power = { zh = "三百马力。一鹿力。", en = "Three hundred horsepower. One deerpower.", ja = "三百馬力。一鹿力。" },
  Licence = { zh = "驾照：无。", en = "Licence: none.", ja = "免許：なし。" },
}
