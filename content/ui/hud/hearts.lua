-- Puts a row of hearts, "Game UI/Health/Hearts", under the health bar, for the fights that count them.
local w, icons = require "ui/widgets", require "ui/icons"

return override "Game UI/Health" {
  w.group "Hearts" { anchor = "top_left", at = { 108, -78 }, size = { 620, 34 }, UIRepeatedImage { sprite = icons.heart, bar = ref "../HPBar" }, KeepLabelsOff {} },
}
