return {
  Play = { zh = "开始游戏", en = "Play", ja = "あそぶ" },
  Town = { zh = "一座宁静的小镇。", en = "A quiet town.", ja = "しずかな街。" },
  Deer = { zh = "一只普通的鹿。", en = "An ordinary deer.", ja = "ふつうのシカ。" },
  Damage = { zh = "一点小误会。", en = "A small misunderstanding.", ja = "ちょっとした行きちがい。" },
  Future = { zh = "一千年后……", en = "A thousand years later...", ja = "千年後……" },
  Lesson = { zh = "……谁也没有吸取教训。", en = "...nobody has learned anything.", ja = "……だれも何も学んでいなかった。" },
}
