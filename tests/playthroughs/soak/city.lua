-- Random input in the City: nothing leaves the town, falls through the ground, stops being a number or gets stuck.
require("lib/soak").creature { scene = "City", bounds = 205 }
