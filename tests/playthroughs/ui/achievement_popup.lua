-- The pop-up of an unlock names the achievement, in each language.
local deer, riding = require "lib/deer", require "lib/riding"

launch { scene = "City" }
wait(2.2)
deer.hub().IsNoDamage = true
local cow = spawn("prefabs/mounts/cow", { x = 4, y = 0, z = 30 })
riding.mount(cow)
wait(0.6)
local shown = {}
for _, language in ipairs { { "简体中文", "zh" }, { "English", "en" }, { "日本語", "ja" } } do
  find("LanguageUtility"):SetLanguage(language[1])
  frames(2)
  assert(named "Unlock Popup", "no pop-up")
  local label = named("Unlock Popup/Name")
  local name = label:get("UIText").text
  assert(label:get("Localize").term == "achievements/God_Disguised_as_a_Cow" and name ~= "" and not shown[name],
    "the pop-up names " .. name)
  shown[name] = true
  screenshot("popup_" .. language[2])
end
