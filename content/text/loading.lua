return {
  Loading = { zh = "正在伸脖子……", en = "Stretching...", ja = "首をのばしています…" },
  Warning = {
    zh = "请合理安排游戏时间，注意休息。游戏中的行为纯属虚构，请勿模仿。",
    en = "Play in moderation and take breaks. Everything here is make-believe: do not try it at home.",
    ja = "遊びすぎに注意して、休憩をとりましょう。ゲーム内の行為はフィクションです。まねしないでください。",
  },
}
