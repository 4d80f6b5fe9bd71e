-- For a white mesh. Give it a colour with an alpha below 1 to see the bottom.
return { shader = "water", color = "#2E9FD0" }
