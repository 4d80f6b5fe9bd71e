return { blend = "Alpha", color = "#FFFFFF66", gloss = 1 }
