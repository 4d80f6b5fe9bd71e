return {
  Friday = { zh = "一个再普通不过的星期五。", en = "A perfectly ordinary Friday.", ja = "ごくふつうの金曜日。" },
  InStock = { zh = "“你醒了。后来我们在仓库里找到一个人类。”", en = "“There you are. We had one person left after all.”", ja = "「お目覚めだね。人間の在庫が、ひとつ残っていたよ」" },
  Toys = { zh = "那只羊。那只兔子。那条狗。", en = "The sheep. The rabbit. The dog.", ja = "あのヒツジ。あのウサギ。あのイヌ。" },
  Dream = { zh = "原来全是一场梦。", en = "It had all been a dream.", ja = "すべては夢だったのだ。" },
  Visitor = { zh = "“有人来看你。它说是它不好。”", en = "“You have a visitor. He feels awful about it.”", ja = "「お見舞いだよ。ずいぶん反省している」" },
  NinthFloor = { zh = "这里是九楼。", en = "This was the ninth floor.", ja = "ここは九階だった。" },
}
