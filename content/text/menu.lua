return {
  Paused = { zh = "暂停", en = "Paused", ja = "ポーズ" },
  Resume = { zh = "继续游戏", en = "Resume", ja = "つづける" },
  ToStart = { zh = "回到起点", en = "To the starting point", ja = "スタート地点へ" },
  Restart = { zh = "重新开始", en = "Restart", ja = "やりなおす" },
  ToTitle = { zh = "返回标题", en = "Back to title", ja = "タイトルへ" },
  Controls = { zh = "操作说明", en = "Controls", ja = "操作方法" },
  Map = { zh = "地图", en = "Map", ja = "マップ" },
  Debug = { zh = "调试模式", en = "Debug", ja = "デバッグ" },

  Keyboard = { zh = "键盘和鼠标", en = "Keyboard and mouse", ja = "キーボードとマウス" },
  FamilyNote = {
    zh = "← 这里列出的是它的按键。换成你的控制器，请在这个列表里选。",
    en = "← These are its buttons. To see your controller's, choose it in this list.",
    ja = "← そのボタンです。ほかのコントローラーは、このリストで選べます。",
  },
  PadAB = { zh = "手柄（A 在下）", en = "Pad (A at the bottom)", ja = "パッド（Aが下）" },
  PadShapes = { zh = "手柄（图形按键）", en = "Pad (shapes)", ja = "パッド（図形ボタン）" },
  PadBA = { zh = "手柄（B 在下）", en = "Pad (B at the bottom)", ja = "パッド（Bが下）" },
  LeftStick = { zh = "左摇杆", en = "Left stick", ja = "左スティック" },
  RightStick = { zh = "右摇杆", en = "Right stick", ja = "右スティック" },
  LeftClick = { zh = "鼠标左键", en = "Left click", ja = "左クリック" },
  RightDrag = { zh = "右键拖动", en = "Right drag", ja = "右ドラッグ" },
}
