return {
  Extinct = { zh = "全灭!", en = "Wiped out!", ja = "ぜんめつ!" },
  Time = { zh = "用时", en = "Time", ja = "タイム" },
  Dolphins = { zh = "海豚已击退!", en = "Dolphins repelled!", ja = "イルカ げきたい!" },
  Tornado = { zh = "龙卷风已消散!", en = "Tornado broken up!", ja = "たつまき しょうめつ!" },

  Editor = { zh = "敌人编辑器", en = "Enemy editor", ja = "エネミーエディター" },
  Hint = { zh = "每个灾害等级出动多少敌人?", en = "How many does each disaster level call out?", ja = "災害レベルごとの出動数をきめよう" },
  Edit = { zh = "编辑", en = "Edit", ja = "へんしゅう" },
  Reset = { zh = "重置", en = "Reset", ja = "リセット" },
  Close = { zh = "关闭", en = "Close", ja = "とじる" },
}
