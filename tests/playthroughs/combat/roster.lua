-- Every enemy of the two cities, side by side, to be told apart at a glance.
local function prefabs(names)
  local paths = {}
  for index, name in ipairs(names) do paths[index] = "prefabs/enemies/" .. name end
  return paths
end

local SHEETS = {
  police = { "sheep", "panda", "rabbit", "muscle_sheep", "panda_robot", "hippo_rider", "holo_koala_mini" },
  residents = { "koala", "cow", "elephant", "horse", "zebra", "tv_man", "dunkleosteus", "anomalocaris", "monkey", "big_monkey" },
  future_residents = { "holo_koala", "chrome_cow", "big_horse", "eel" },
  people = { "civilian_male", "civilian_female" },
}

launch { scene = "Proving Ground" }
for name, animals in pairs(SHEETS) do
  local sheet = contact_sheet(prefabs(animals), "roster_" .. name, { views = { { 35, 12 } }, size = 300, columns = 5 })
  assert(sheet.colors > 200, name .. " came out flat")
end
