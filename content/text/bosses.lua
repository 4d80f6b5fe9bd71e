return {
  -- On the boss bar, by EnemyType.
  BossDog = { zh = "警察署长", en = "The Chief of Police", ja = "警察署長" },
  Koala_Big = { zh = "巨型考拉", en = "Giant Koala", ja = "巨大コアラ" },
  Koala_Big_Future = { zh = "全息考拉", en = "Holo-Koala", ja = "ホロコアラ" },
  Deer_Future = { zh = "第十一头鹿", en = "The Eleventh Deer", ja = "十一頭目のシカ" },
  FirstDeer = { zh = "第十头鹿", en = "The Tenth Deer", ja = "十頭目のシカ" },
  Dreamer = { zh = "你的睡意", en = "Your Sleep", ja = "あなたの眠気" },

  -- The boss deer's cut-scenes.
  Office = { zh = "未来的总部。", en = "The head office of the future.", ja = "未来の本社。" },
  Complaint = { zh = "有一头鹿前来投诉。", en = "A deer had come to complain.", ja = "一頭のシカが、苦情を言いに来た。" },
  Appointment = { zh = "“我是第十头鹿。您有预约吗？”", en = "“I am the Tenth Deer. Do you have an appointment?”", ja = "「十頭目のシカです。ご予約は？」" },
  None = { zh = "它没有。", en = "It did not.", ja = "なかった。" },
  Policy = { zh = "“那么我们有相应的流程。”", en = "“Then we have a procedure for that.”", ja = "「では、所定の手続きを」" },
  Boast = { zh = "“拳头和子弹我都躲得开。头槌？没学过。”", en = "“I dodge all fists and bullets. Head-butts were not in my training.”", ja = "「拳も弾もよけられます。頭突きは研修の範囲外ですが」" },
  Colleague = { zh = "“请稍候。我叫一下同事。”", en = "“Please hold. I will fetch a colleague.”", ja = "「少々お待ちを。担当を呼びます」" },
  Lunch = { zh = "“第十一头鹿。我午饭还没吃完。”", en = "“The Eleventh Deer. I was at lunch.”", ja = "「十一頭目だ。昼休みだったんだが」" },
  Priority = { zh = "“您的投诉对我们很重要。”", en = "“Your complaint is important to us.”", ja = "「貴重なご意見をありがとうございます」" },
  Escalated = { zh = "“您的投诉……已上报。”", en = "“Your complaint... has been escalated.”", ja = "「この件は……上の者が承ります」" },
  TopFloor = { zh = "“第十二头鹿在楼顶。”", en = "“You want the Twelfth. He is on the roof.”", ja = "「十二頭目は、屋上だ」" },
  Lift = { zh = "“电梯坏了。”", en = "“The lift is out of order.”", ja = "「エレベーターは故障中です」" },
  Stairs = { zh = "鹿走了楼梯。", en = "The deer took the stairs.", ja = "シカは階段をのぼった。" },
}
