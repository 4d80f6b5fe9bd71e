return {
  -- On the boss bar, by EnemyType.
  BossDog = { zh = "警察署长", en = "The Chief of Police", ja = "警察署長" },
  Koala_Big = { zh = "巨型考拉", en = "Giant Koala", ja = "巨大コアラ" },
  Koala_Big_Future = { zh = "全息考拉", en = "Holo-Koala", ja = "ホロコアラ" },
  Deer_Future = { zh = "第十一头鹿", en = "The Eleventh Deer", ja = "十一頭目のシカ" },
  FirstDeer = { zh = "第十头鹿", en = "The Tenth Deer", ja = "十頭目のシカ" },
}
