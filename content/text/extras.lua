-- Each extra has its name under its type, what it does under "_About", and how it is earned under "_Locked".
local terms = {}

local function add(type, zh, en, ja)
  for index, suffix in ipairs { "", "_About", "_Locked" } do
    terms[type .. suffix] = en[index] and { zh = zh[index], en = en[index], ja = ja[index] }
  end
end

local HOSPITAL = { zh = "未解锁：在医院醒来。", en = "Locked. Wake up in hospital.", ja = "ロック中：病院で目をさまそう。" }

add("DLC_Chainsaw", { "电锯", "什么都能锯。可能引发鲨鱼天气。", "未解锁：摧毁披甲的古代鱼。" },
  { "Chain saw", "Cuts anything. May cause weather, with sharks in it.", "Locked. Wreck the armoured fish." },
  { "チェーンソー", "なんでも切れる。ところによりサメ。", "ロック中：よろいの古代魚をこわそう。" })
add("DLC_GatlingGun", { "加特林机枪", "非常吵。海豚会来投诉。", "未解锁：看到未来的结局。" },
  { "Gatling gun", "Very loud. The dolphins will come to complain.", "Locked. See how the future ends." },
  { "ガトリングガン", "とてもうるさい。イルカが苦情に来る。", "ロック中：未来の結末を見とどけよう。" })
add("DLC_KoalaBeam", { "考拉光束", "它瞪什么，什么就着火。", "未解锁：打倒巨型考拉。" },
  { "Koala beam", "Whatever it glares at, burns.", "Locked. Defeat the giant koala." },
  { "コアラビーム", "にらんだものが燃える。", "ロック中：巨大コアラをたおそう。" })
add("DLC_KoalaBeam_Holo", { "全息考拉光束", "来自未来的更凶的眼神。", "未解锁：打倒未来的巨型考拉。" },
  { "Holo koala beam", "A harder stare, from the future.", "Locked. Defeat the giant koala of the future." },
  { "ホロコアラビーム", "未来から来た、もっときつい目つき。", "ロック中：未来の巨大コアラをたおそう。" })
add("DLC_GoldenGun", { "黄金枪", "威力巨大。市民只会头变大。" }, { "Golden gun", "Hits very hard. Townspeople only get big heads." },
  { "黄金銃", "とても強い。市民は頭が大きくなるだけ。" })
add("DLC_Sushi", { "寿司发射器", "寿司会粘住，想引爆就引爆。" }, { "Sushi launcher", "The sushi sticks, and explodes when you say." },
  { "スシランチャー", "くっついたスシを好きなときに爆破。" })
add("NoDamage", { "光环", "敌人伤不到你。" }, { "Halo", "No enemy can hurt you." }, { "天使の輪", "敵のダメージをうけない。" })
add("MaxPower", { "杠铃", "力大无穷。" }, { "Barbell", "All the strength there is." }, { "バーベル", "力がみなぎる。" })

add("DLC_Skin_Tiger", { "老虎", "带条纹的鹿。摔倒就会变回去。" }, { "Tiger", "A deer with stripes. They come off if you fall over." },
  { "トラ", "しまもようのシカ。ころぶと元にもどる。" })
add("DLC_Skin_Bear", { "熊", "站起来时刀枪不入。", "未解锁：打倒大狗头目。" },
  { "Bear", "Nothing can hurt it while it stands up.", "Locked. Defeat the boss dog." },
  { "クマ", "立っているあいだは無敵。", "ロック中：ボス犬をたおそう。" })
add("DLC_Skin_You", { "你", "一个普通人。挨一下就完了。", HOSPITAL.zh }, { "You", "An ordinary person. One hit is the end of you.", HOSPITAL.en },
  { "あなた", "ふつうの人。一撃でおしまい。", HOSPITAL.ja })
add("DLC_Skin_Giraffe", { "长颈鹿", "把长脖子分给市民。", HOSPITAL.zh }, { "Giraffe", "Shares its neck with the townspeople.", HOSPITAL.en },
  { "キリン", "市民にも長い首をおすそわけ。", HOSPITAL.ja })

return terms
