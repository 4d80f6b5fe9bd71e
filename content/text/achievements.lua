-- Each achievement has its name under its ACHVType, and how it is earned under that with "_How".
local terms = {
  Title = { zh = "成就", en = "Achievements", ja = "実績" },
  Back = { zh = "返回", en = "Back", ja = "もどる" },
  Secret = { zh = "隐藏成就", en = "A secret", ja = "ひみつの実績" },
  Unlocked = { zh = "成就解锁！", en = "Achievement unlocked!", ja = "実績解除！" },
  AllDone = { zh = "全部成就达成！", en = "Every achievement!", ja = "全実績達成！" },
}

local function add(type, zh, en, ja)
  terms[type] = { zh = zh[1], en = en[1], ja = ja[1] }
  terms[type .. "_How"] = { zh = zh[2], en = en[2], ja = ja[2] }
end

add("Other", { "其他", "" }, { "Other", "" }, { "その他", "" })
add("I_am_Brambok", { "我就是布兰博克", "解锁其他所有成就" }, { "I Am Brambok", "Unlock all the others" },
  { "我こそブランボック", "ほかの実績をすべて解除する" })
add("Self_sacrifice", { "舍己为鹿", "以鹿的身份来到城市" }, { "Self-Sacrifice", "Arrive in the city as a deer" },
  { "自己犠牲", "シカになって街にやってくる" })
add("_13th_Deer", { "第十三只鹿", "看到未来的结局" }, { "The 13th Deer", "See how the future ends" },
  { "13番目のシカ", "未来の結末を見とどける" })
add("The_Trudeer_Show", { "鹿门的世界", "在医院醒来" }, { "The Trudeer Show", "Wake up in hospital" },
  { "ザ・シカ・ショー", "病院で目をさます" })
add("Like_a_Truck", { "势如卡车", "打倒巨型考拉" }, { "Like a Truck", "Bring down a giant koala" },
  { "トラックのごとく", "巨大コアラをたおす" })
add("Dunkleosteus", { "邓氏鱼", "摧毁披甲的古代鱼" }, { "Dunkleosteus", "Wreck the armoured fish" },
  { "ダンクルオステウス", "よろいの古代魚をこわす" })
add("Town_Musicians_of_Bremen", { "不来梅的乐师", "打倒大狗头目" }, { "Town Musicians of Bremen", "Defeat the boss dog" },
  { "ブレーメンの音楽隊", "ボス犬をたおす" })
add("Big_Time_Monkey", { "大牌猴子", "打倒巨猴" }, { "Big Time Monkey", "Bring down the giant monkey" },
  { "大物ザル", "巨大ザルをたおす" })
add("Deer_hunting", { "鹿来打猎", "拾取30件装备" }, { "Deer Hunting", "Pick up 30 pieces of equipment" },
  { "シカの狩り", "装備を30個ひろう" })
add("Counting_Sheep", { "数绵羊", "打倒100只绵羊" }, { "Counting Sheep", "Put 100 sheep to sleep" },
  { "ヒツジを数えて", "ヒツジを100匹たおす" })
add("Dead_or_Deer", { "非鹿不可", "收下10名追随者" }, { "Dead or Deer", "Win 10 followers" },
  { "シカか死か", "仲間を10人ふやす" })
add("God_Disguised_as_a_Cow", { "化身为牛的神", "骑上一头牛" }, { "God Disguised as a Cow", "Ride a cow" },
  { "牛に化けた神", "ウシに乗る" })
add("Kept_You_Waiting", { "让你久等了", "坐上机器人" }, { "Kept You Waiting", "Climb aboard the Robo" },
  { "お待たせしました", "ロボに乗りこむ" })
add("Rhinosaber", { "犀牛光刃", "让犀牛交出光刃" }, { "Rhinosaber", "Make the rhino give up its blade" },
  { "サイセーバー", "サイから光の剣を手に入れる" })
add("The_Divine_Move", { "神之一手", "在黑白棋中战胜电脑" }, { "The Divine Move", "Win the board game" },
  { "神の一手", "盤上でコンピューターに勝つ" })
add("Genius", { "天才", "完成动物魔方" }, { "Genius", "Solve the animal cube" }, { "天才", "どうぶつキューブを完成させる" })
add("_100_BEEF", { "百分百牛肉", "骑着龙烤熟4头巨牛" }, { "100% Beef", "Grill 4 giant cows from the dragon" },
  { "ビーフ100%", "ドラゴンで巨大ウシを4頭焼く" })

return terms
