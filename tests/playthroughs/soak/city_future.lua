-- Random input in the future city, which has the present's streets.
require("lib/soak").creature { scene = "City Future", bounds = 205 }
