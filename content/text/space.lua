return {
  Crossing = { zh = "宇宙里有一条斑马线。", en = "There was a zebra crossing in space.", ja = "宇宙には、横断歩道があった。" },
  Dreamer = { zh = "做梦的人，就是你。", en = "The dreamer was you.", ja = "夢を見ていたのは、あなただった。" },
  FiveMinutes = { zh = "“再睡五分钟……”", en = "“Five more minutes...”", ja = "「あと五分だけ……」" },
  Hold = { zh = "按住攻击，鹿角就会开火。撑到天亮。", en = "Hold Attack to fire the antlers. Last until morning.", ja = "攻撃を押し続けるとツノが火を吹く。朝まで耐えろ。" },
  Morning = { zh = "该起床了。", en = "It was time to get up.", ja = "起きる時間だ。" },
  Sunrise = { zh = "太阳就是这样升起来的。", en = "And that is how the sun came up.", ja = "こうして、日はのぼった。" },
}
