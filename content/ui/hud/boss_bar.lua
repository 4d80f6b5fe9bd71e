-- The bar that every boss uses, at the foot of the screen.
local style, w = require "ui/style", require "ui/widgets"

local BOSSES = { "BossDog", "Koala_Big", "Koala_Big_Future", "Deer_Future" }

local boss_bar = {}

function boss_bar.name(key, active)
  return w.title(key) { active = active, anchor = "top", size = { 440, 34 }, term = "bosses/" .. key, fontSize = 24 }
end

-- A bar under its `names`. `line` counts from the bottom, from 0.
function boss_bar.row(name, line, color, names)
  return w.group(name) {
    anchor = "bottom", at = { 0, 22 + 64 * line }, size = { 520, 62 },
    w.bar "Bar" { anchor = "bottom", size = { 520, 28 }, max = 100, color = color }, names,
  }
end

local names = {}
for _, boss in ipairs(BOSSES) do names[boss] = ref("//" .. boss) end

boss_bar.widget = w.group "Boss" {
  BossHPManager { BossHPObject = ref "Slot/Boss Bar", energyBar = ref "Slot/Boss Bar/Bar", BossNameList = names },
  w.group "Slot" { boss_bar.row("Boss Bar", 0, style.red, each(BOSSES, function(boss) return boss_bar.name(boss, false) end)) },
}

return boss_bar
