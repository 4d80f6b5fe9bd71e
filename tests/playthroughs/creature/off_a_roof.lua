-- Run off a roof upright: it falls rather than running on through the air, has no jump to spare on the way down,
-- and lands hard.
local deer, human = require "lib/deer", require "lib/human"

human.launch()
-- The fuel station's flat roof, six metres up, with the forecourt beyond its edge.
human.stand_at(102, 12, 90, 6.12)
key("W", true)
human.wait_for("Air.Falling", 3)
key("W", false)
tap("Space")
frames(3)
assert(human.body():get("Rigidbody").velocity.y < 0, "it jumped off thin air")
human.wait_for("Air.Hard Landing", 3)
assert(human.position().y < 0.3, ("it landed at %.2f m"):format(human.position().y))
human.wait_for("Grounded", 3)
assert(deer.state() == "Human")
