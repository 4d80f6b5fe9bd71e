-- The one look of every screen: cream card, thick cocoa lines and toy-box colours. Lengths are canvas units.
return {
  ink = "#43281F", -- outlines and body text
  muted = "#9A7B64",
  white = "#FFFFFF",
  cream = "#FFF6DF",
  sand = "#F3DFB6", -- wells and rows sunk into cream
  tan = "#D9BA88",
  yellow = "#FFCF33", -- the focus, and nothing else that can be pressed
  orange = "#F58A34",
  red = "#E8503F",
  pink = "#F79AB0",
  green = "#74C043",
  teal = "#2FB8AC",
  blue = "#4F9FE8",
  purple = "#9470D8",
  brown = "#B9763F",
  grey = "#AEB4BD",
  shadow = "#2A160F70",
  dim = "#1E1430A8", -- over the game, behind a panel
  smoke = "#2B1A15C0", -- behind light text on the game
  clear = "#00000000",

  line = 4,
  radius = 18,
  text = { small = 18, body = 24, button = 28, title = 44 },
  -- Canvas orders.
  order = { hud = 0, touch = 10, menu = 20, panel = 30, popup = 40, overlay = 100 },
}
