local rig = require "models/creature/human_rig"

return { bones = rig.bones, { bone = "Head", at = rig.at.Head + { 0, 0.03, 0 }, require "models/creature/antlers" } }
