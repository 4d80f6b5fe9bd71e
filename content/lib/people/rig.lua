-- The one skeleton of every person: a toy's proportions, 1.72 m tall, a quarter of it head.
return require("lib/rigs/biped").rig { height = 1.72, leg = 0.7, torso = 0.52, neck = 0.08, arm = 0.46, shoulders = 0.42, hips = 0.19 }
