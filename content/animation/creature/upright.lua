return require("animation/creature/human/graph")(function(clip) return clip end)
