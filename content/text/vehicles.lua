-- The cut-scenes of the red motorbike and the Robo.
return {
  Power = { zh = "三百马力。一鹿力。", en = "Three hundred horsepower. One deerpower.", ja = "三百馬力。一鹿力。" },
  Delivery = { zh = "您的快递到了。", en = "Your parcel is on its way.", ja = "お荷物をお届けします。" },
  Robo = { zh = "久等了。", en = "Sorry for the delay.", ja = "遅くなりました。" },
  Licence = { zh = "驾照：无。", en = "Licence: none.", ja = "免許：なし。" },
}
