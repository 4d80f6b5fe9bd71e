-- Equipment that lies about. A place is { DEquipType, x, z, and the height of what it rests on }; each settles a metre above that.
local catalogue = require "lib/equipment/catalogue"

return function(places)
  return object "Pickups" {
    each(places, function(place)
      return prefab(catalogue[place[1]].pickup) { at = { place[2], (place[4] or 0.12) + 1.1, place[3] } }
    end),
  }
end
