-- The names by which the game asks for scenes and resources, and the files that hold them.
return {
  start = "Load Scene",

  scenes = {
    { name = "Load Scene", file = "scenes/load_scene" },
    { name = "Title", file = "scenes/title" },
    { name = "Credits", file = "scenes/credits" },
    { name = "Character Edit", file = "scenes/character_edit" },
    { name = "City", file = "scenes/city" },
  },

  resources = {
    { name = "Prefabs/ManagerContainer (DontDestroy)", file = "prefabs/shell/manager_container" },
    { name = "Prefabs/Load Canvas", file = "prefabs/shell/load_canvas" },
    { name = "Prefabs/Alert Dialog", file = "prefabs/shell/alert_dialog" },
  },
}
