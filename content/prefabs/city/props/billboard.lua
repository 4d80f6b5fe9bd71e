local structure, street = require "lib/city/structure", require "models/city/street"
local P = require "lib/palette"

-- Each board shows one of these, picked afresh every time the town is loaded.
local POSTERS = {
  { color = P.coral, text = { "A QUIET", "TOWN" } },
  { color = P.blue, text = { "FRESH", "MILK" } },
  { color = P.green, text = { "VISIT THE", "PARK" } },
  { color = P.purple, text = { "BOWLING", "TONIGHT" } },
}

return with(structure.prop(street.billboard()), {
  each(POSTERS, function(poster, i)
    return object("Poster " .. i) {
      MeshRenderer { materials = { "materials/building" }, mesh = street.billboard_poster(poster), drawDistance = 200 },
    }
  end),
  RandomSkinnedMesh { Skins = each(POSTERS, function(_, i) return ref("Poster " .. i) end) },
})
