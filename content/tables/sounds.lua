-- The effect table's SFXList. The code plays these by position, from 0: see `Sfx`.
return {
  "sound/effects/menu_move", -- 0
  "sound/effects/death",
  "sound/effects/become_human",
  "sound/effects/hop",
  "sound/effects/stomp",
  "sound/effects/chime", -- 5
  "sound/effects/greet",
  "sound/effects/toaster",
  "sound/effects/drop",
  "sound/effects/equip",
  "sound/effects/grab", -- 10
  "sound/effects/appear",
  "sound/effects/katana_draw",
  "sound/effects/big_impact",
  "sound/effects/stretch_out",
  "sound/effects/stretch_back", -- 15
  "sound/effects/paw_slam",
  "sound/effects/switch_down",
  "sound/effects/switch_done",
  "sound/effects/alarm_switch",
  "sound/effects/armour_break", -- 20
  "sound/effects/beam_blade_on",
  "sound/effects/beam_blade_swing",
  "sound/effects/rhino_pop",
  "sound/effects/time_warp",
  "sound/effects/lock_on", -- 25
  "sound/effects/crumble",
  "sound/effects/hamster_pop",
  "sound/effects/sheep_summon",
  "sound/effects/jab",
  "sound/effects/guard", -- 30
  "sound/effects/shatter",
  "sound/effects/haymaker",
  "sound/effects/punch",
  "sound/effects/counter",
  "sound/effects/sword_swing", -- 35
  "sound/effects/mouth_open",
  "sound/effects/mouth_laser",
  "sound/effects/grow",
  "sound/effects/bear_roar",
  "sound/effects/bear_swipe", -- 40
  "sound/effects/key_get",
  "sound/effects/unlock",
}
