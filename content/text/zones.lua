local function term(zh, en, ja) return { zh = zh, en = en, ja = ja } end

return {
  Locked = term("上了锁的展柜", "A locked showcase", "カギのかかったケース"),
  Enough = term("用3把钥匙打开它吗？", "Open it with 3 keys?", "カギを3つ使って開けますか？"),
  TooFew = term("需要3把钥匙。\n钥匙藏在宝箱里。", "It takes 3 keys.\nKeys turn up in treasure chests.", "カギが3つ必要です。\nカギは宝箱から見つかります。"),
  Open = term("打开", "Open", "開ける"),
  Leave = term("离开", "Leave it", "やめておく"),

  Bread1 = term("请勿将鹿放入烤面包机。", "Do not put a deer in the toaster.", "トースターにシカを入れないでください。"),
  Bread2 = term("……原因就是这个。", "...This is why.", "…こうなるからです。"),
  Portal1 = term("一只鹿。一只狗。", "One deer. One dog.", "シカが1頭。イヌが1匹。"),
  Portal2 = term("科学家们早该想到的。", "Science should have thought of it sooner.", "科学はもっと早く気づくべきだった。"),
  Wormhole = term("请系好鹿角。", "Please keep your antlers inside the wormhole.", "ツノをワームホールの外に出さないでください。"),
}
