-- Random input against the boss deer pair, with the creature open to harm: a death is retried by the menu key.
require("lib/soak").creature { scene = "City Future BossDeer", damage = true }
