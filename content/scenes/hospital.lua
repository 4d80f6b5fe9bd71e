-- The ending for those who won in space.

local style, w, waking = require "ui/style", require "ui/widgets", require "scenes/hospital/waking"

return {
  object "Hospital" {
    Hospital { ending = ref "/Ending", LoadBlack = ref "/Panels/Black", creditScroller = ref "/Credits Roll", skipButton = ref "/Panels/Skip" },
  },
  object "Camera" { tag = "MainCamera", Camera { nearClip = 0.1 }, AudioListener {}, CameraBrain {} },
  -- The cut-scene's last view stays behind the credits.
  object "View" { at = waking.VIEW.from, VirtualCamera { fieldOfView = waking.VIEW.lens, lookAt = ref "/Focus" } },
  object "Focus" { at = waking.VIEW.look },

  require("scenes/hospital/ward").set,
  waking.scene,

  w.canvas "Panels" {
    order = style.order.menu,
    require "ui/skip_button"(call("/Hospital", "Hospital.SkipTimeline")),
    w.box "Black" { active = false, radius = 0, inset = -2, color = "#1A1220" },
  },
  prefab "prefabs/shell/achievements" {},
  prefab "prefabs/shell/bgm_manager" {},
  prefab "prefabs/shell/credits_roll" {},
}
