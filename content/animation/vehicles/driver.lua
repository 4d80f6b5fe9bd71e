-- The deer at the controls nods along, and its neck is left behind by a jump.
local nod = {
  length = 0.9, loop = true,
  tracks = { { "Neck", rotation = { { 0, -4, 0, -3 }, { 0.225, 5, 0, 0 }, { 0.45, -4, 0, 3 }, { 0.675, 5, 0, 0 }, { 0.9, -4, 0, -3 }, smooth = true } } },
}
local whiplash = {
  length = 0.7,
  tracks = { { "Neck", rotation = { { 0, 0, 0, 0 }, { 0.12, -50, 0, 0 }, { 0.35, 28, 0, 0 }, { 0.55, -12, 0, 0 }, { 0.7, 0, 0, 0 }, smooth = true } } },
}

return {
  parameters = { Jump = "Trigger" },
  layers = { {
    name = "Base",
    states = { { "Nod", nod }, { "Jump", whiplash, transitions = { { "Nod", exitTime = 0.9, duration = 0.1 } } } },
    any = { { "Jump", "Jump", toSelf = true, duration = 0.05 } },
  } },
}
