return require("lib/rigs/quadruped").rig {
  leg = 0.52, length = 0.6, width = 0.36, back = 0.74, neck = { 0, 0.2, 0.26 }, head = 0.4,
  speeds = { walk = 1.3, trot = 3.2, run = 6 },
}
