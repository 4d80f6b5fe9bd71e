-- Random input in the mini-game, which can always be left for the City.
local soak = require "lib/soak"

-- Its pause menu leads back, and so does the end of a game of Othello.
local WAYS_OUT = { "To City", "Quit" }

soak.run {
  scene = "Animal Puzzle",
  check = function()
    if soak.escape_to(WAYS_OUT, { "Pause Button" }).name == "To City" then click(named("Resume")) end
  end,
  leave = function() soak.leave_by(soak.escape_to(WAYS_OUT, { "Pause Button" }).name) end,
}
