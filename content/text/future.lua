-- The future's police cut-scenes.
return {
  D1 = { zh = "一千年后，警察靠传送出警。", en = "A thousand years on, the police arrive by teleporter.", ja = "千年後、警察は転送で駆けつけます。" },
  D2 = { zh = "四次里有三次是正的。", en = "Three times out of four, the right way up.", ja = "4回に3回は、上下も合っています。" },
  D = { zh = "还是绵羊", en = "Still sheep", ja = "やっぱりヒツジ" },

  C1 = { zh = "警车学会了直立行走。", en = "The patrol cars have learned to stand.", ja = "パトカーは立つことを覚えました。" },
  C2 = { zh = "停车还是没学会。", en = "They have still not learned to park.", ja = "駐車は、まだ覚えていません。" },
  C = { zh = "熊猫机甲", en = "Panda robots", ja = "パンダロボ" },

  B1 = { zh = "狙击手申请了坦克。", en = "The marksmen asked for tanks.", ja = "狙撃班は戦車を申請しました。" },
  B2 = { zh = "表格填得不太清楚。", en = "The form was hard to read.", ja = "書類の字が汚かったようです。" },
  B = { zh = "河马装甲队", en = "Armoured hippos", ja = "カバ機甲隊" },

  A1 = { zh = "局长们今天远程办公。", en = "The chiefs are working from home.", ja = "署長たちは在宅勤務です。" },
  A2 = { zh = "其中一位信号不太好。", en = "One of them has a poor connection.", ja = "ひとりは電波が悪いようです。" },
  A = { zh = "全息考拉", en = "Hologram koalas", ja = "ホロコアラ" },
}
