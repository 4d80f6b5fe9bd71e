return { color = "#FFD23F", glow = 1 }
