-- The names by which the game asks for scenes and resources, and the files that hold them.
return {
  start = "Load Scene",

  scenes = {
    { name = "Load Scene", file = "scenes/load_scene" },
  },

  resources = {
  },
}
