-- The police cut-scenes.
return {
  Skip = { zh = "跳过", en = "Skip", ja = "スキップ" },

  E1 = { zh = "普通的小镇，普通的早晨。", en = "An ordinary morning, in an ordinary town.", ja = "ふつうの街の、ふつうの朝。" },
  E2 = { zh = "还有一只普通的鹿。", en = "And an ordinary deer.", ja = "そして、ふつうのシカ。" },
  E3 = { zh = "警方预计今天不会有事。", en = "The police are not expecting anything.", ja = "警察は、今日も平和だと見ています。" },
  E = { zh = "天下太平", en = "All quiet", ja = "異常なし" },

  D1 = { zh = "“嫌疑人有四条腿，吃草。”", en = "“The suspect has four legs and eats grass.”", ja = "「容疑者は四本足で、草を食べる」" },
  D2 = { zh = "“……请不要互相逮捕。”", en = "“...Please do not arrest each other.”", ja = "「……おたがいを逮捕しないように」" },
  D = { zh = "绵羊巡警", en = "Sheep patrol", ja = "ヒツジ巡査" },

  C1 = { zh = "“出动警车。”", en = "“Send in the patrol cars.”", ja = "「パトカーを出せ」" },
  C2 = { zh = "刹车不在今年的预算之内。", en = "Brakes were not in this year's budget.", ja = "ブレーキは今年の予算にありません。" },
  C = { zh = "熊猫警车", en = "Panda cars", ja = "パンダカー" },

  B1 = { zh = "狙击手已就位。", en = "The marksmen have been called.", ja = "狙撃班が到着しました。" },
  B2 = { zh = "弹药还剩下一些没被吃掉。", en = "They have not yet eaten all the ammunition.", ja = "弾薬は、まだ食べ残しがあります。" },
  B = { zh = "兔子狙击队", en = "Rabbit marksmen", ja = "ウサギ狙撃班" },

  A1 = { zh = "“得有人去叫醒局长。”", en = "“Somebody will have to wake the chief.”", ja = "「だれか署長を起こしてこい」" },
  A2 = { zh = "局长醒着。", en = "The chief is awake.", ja = "署長は起きていました。" },
  A = { zh = "肌肉绵羊", en = "Muscle sheep", ja = "マッスルヒツジ" },

  Chief1 = { zh = "“这件事，本犬亲自处理。”", en = "“I shall see to this personally.”", ja = "「わたしが直々に相手をしよう」" },
  Chief2 = { zh = "先砸警车，再沿着手臂跑上去按按钮。", en = "Wreck a car, then run up the arm to its button.", ja = "パトカーを壊し、腕を駆け上がってボタンを押せ。" },
}
