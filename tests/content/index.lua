return {
  scenes = {
    { name = "Widgets", file = "scenes/widgets" },
    { name = "Empty", file = "scenes/empty" },
    { name = "Gallery", file = "scenes/gallery" },
    { name = "Bells", file = "scenes/bells" },
  },
}
