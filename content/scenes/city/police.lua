-- The police cut-scenes, by disaster level.
local scenes = {}
for _, level in ipairs { "E", "D", "C", "B", "A" } do
  scenes[level] = require("scenes/city/police/level_" .. level:lower())
end
return scenes
