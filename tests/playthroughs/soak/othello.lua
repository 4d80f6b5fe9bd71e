-- Random input in Othello, which can always be left for the City.
require("lib/soak").mini_game("Othello")
