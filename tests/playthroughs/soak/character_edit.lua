-- Random input in the character edit, which is left for the City with its question answered.
local soak = require "lib/soak"

soak.run {
  scene = "Character Edit",
  check = function() soak.escape_to { "Save And Go", "Question" } end,
  leave = function()
    if not named("Question") then click(soak.escape_to("Save And Go")) end
    wait_until(function() return named("Question") end, 30)
    soak.leave_by("Yes", 30)
  end,
}
