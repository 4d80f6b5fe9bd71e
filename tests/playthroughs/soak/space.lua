-- Random input in the space battle, where the creature can be shot down and try again.
require("lib/soak").creature { scene = "Space", damage = true }
