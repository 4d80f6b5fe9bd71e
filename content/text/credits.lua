local terms = {
  Cast = { zh = "演员表", en = "The Cast", ja = "出演" },
  MadeWith = { zh = "制作所用", en = "Made With", ja = "使用ライブラリ" },
  Unharmed = {
    zh = "本作制作过程中没有动物受伤。\n城市就不好说了。",
    en = "No animals were harmed.\nThe city declined to comment.",
    ja = "動物は一匹も傷ついていません。\n街はノーコメントです。",
  },
  ThankYou = { zh = "感谢游玩！", en = "Thank you for playing!", ja = "遊んでくれてありがとう！" },
  TheEnd = { zh = "完", en = "The End", ja = "おしまい" },
  Faster = { zh = "快进", en = "Speed", ja = "早送り" },
  ToTitle = { zh = "返回标题", en = "Title", ja = "タイトルへ" },
}

local function cast(animal, zh, en, ja)
  terms[animal] = { zh = zh[1], en = en[1], ja = ja[1] }
  terms[animal .. "_Role"] = { zh = zh[2], en = en[2], ja = ja[2] }
end

cast("deer", { "鹿", "本色出演，脖子无替身" }, { "The Deer", "as itself, doing its own neck" }, { "シカ", "本人役・首はノースタント" })
cast("sheep", { "绵羊", "全体警员" }, { "The Sheep", "as the entire police force" }, { "ヒツジ", "警官のみなさん" })
cast("koala", { "考拉", "比看上去大得多" }, { "The Koala", "larger than advertised" }, { "コアラ", "思ったより大きい" })
cast("cow", { "奶牛", "兼任剧组伙食" }, { "The Cow", "and the catering" }, { "ウシ", "まかないも担当" })
cast("monkey", { "猴子", "自带经纪人" }, { "The Monkey", "appears by arrangement" }, { "サル", "特別出演" })
cast("dog", { "狗", "一只很乖的头目" }, { "The Dog", "as a very good boss" }, { "イヌ", "おりこうなボス" })
cast("rhino", { "犀牛", "道具提供" }, { "The Rhino", "supplied its own props" }, { "サイ", "小道具提供" })
cast("fish", { "邓氏鱼", "阔别三亿年复出" }, { "The Fish", "back after 360 million years" }, { "古代魚", "3億年ぶりの復帰作" })
cast("rabbit", { "兔子", "枪械指导" }, { "The Rabbit", "firearms adviser" }, { "ウサギ", "ガンアクション指導" })
cast("panda", { "熊猫", "饰演警车" }, { "The Panda", "as the patrol car" }, { "パンダ", "パトカー役" })
cast("elephant", { "大象", "谁也没提起它" }, { "The Elephant", "in the room" }, { "ゾウ", "だれも触れなかった" })
cast("horse", { "马", "交通工具" }, { "The Horse", "transport" }, { "ウマ", "車両担当" })
cast("zebra", { "斑马", "饰 斑马线" }, { "The Zebra", "as the crossing" }, { "シマウマ", "横断歩道役" })
cast("hamster", { "仓鼠", "全城供电" }, { "The Hamster", "lighting and power" }, { "ハムスター", "発電担当" })

return terms
