local structure, street = require "lib/city/structure", require "models/city/street"

-- From the first click on, the screen runs through loud colours.
return with(structure.prop(street.arcade()), {
  object "Screen" {
    at = { 0, 0, 0.31 },
    MeshRenderer { materials = { "materials/building" }, mesh = street.arcade_screen(), drawDistance = 75 },
    GamingFlash { material = { color = { 1, 1, 1, 1 }, glow = 0.8 } },
  },
})
