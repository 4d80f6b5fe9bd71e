-- Random input in the animal puzzle, which can always be left for the City.
require("lib/soak").mini_game("Animal Puzzle")
