return {
  scenes = {
    { name = "Range", file = "scenes/range" },
    { name = "Widgets", file = "scenes/widgets" },
    { name = "Controls", file = "scenes/controls" },
    { name = "Menus", file = "scenes/menus" },
    { name = "Window", file = "scenes/window" },
    { name = "Empty", file = "scenes/empty" },
    { name = "Stairs", file = "scenes/stairs" },
    { name = "Props", file = "scenes/props" },
    { name = "Gallery", file = "scenes/gallery" },
    { name = "Gallery With Widgets", file = "scenes/gallery_with_widgets" },
    { name = "Proving Ground", file = "scenes/proving_ground" },
    { name = "Bells", file = "scenes/bells" },
  },
}
