return {
  scenes = {
    { name = "Empty", file = "scenes/empty" },
    { name = "Bells", file = "scenes/bells" },
  },
}
