return {
  Treasure = { zh = "发现宝箱！", en = "Treasure!", ja = "宝箱だ！" },
  Offer = {
    zh = "里面有武器。要哪一种？",
    en = "There is a weapon inside. Which kind would you like?",
    ja = "中には武器が入っています。どちらにしますか？",
  },
  Better = { zh = "高级武器", en = "A mighty one", ja = "すごい武器" },
  BetterHow = { zh = "如有视频，看完即得", en = "After a video, if there is one", ja = "動画があれば、見たあとで" },
  Plain = { zh = "普通武器", en = "A plain one", ja = "ふつうの武器" },
  PlainHow = { zh = "马上打开", en = "Right away", ja = "すぐに開ける" },
  Leave = { zh = "先不开", en = "Leave it shut", ja = "やめておく" },

  Failed = { zh = "播放失败", en = "No video", ja = "再生できません" },
  FailedWhy = {
    zh = "视频没能播放。请稍后再试。",
    en = "The video could not be played. Please try again later.",
    ja = "動画を再生できませんでした。あとでもう一度おためしください。",
  },
}
