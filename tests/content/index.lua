return {
  scenes = {
    { name = "Empty", file = "scenes/empty" },
  },
}
