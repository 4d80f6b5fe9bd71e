return require("lib/rigs/quadruped").rig {
  leg = 0.36, length = 0.42, width = 0.17, back = 0.42, neck = { 0, 0.17, 0.09 }, head = 0.24, tail = { 0, 0.12, -0.03 },
}
