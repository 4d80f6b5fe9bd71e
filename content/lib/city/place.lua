-- Puts the town's prefabs in a scene. A heading of 0 faces north.

local plan, land, vec = require "lib/city/plan", require "lib/city/land", require "lib/vec"

local place = {}

local function placer(folder)
  return function(name, x, z, heading, y)
    return prefab(folder .. name) { at = { x, y or plan.kerb, z }, rotation = { 0, heading or 0, 0 } }
  end
end
place.building, place.prop = placer "prefabs/city/buildings/", placer "prefabs/city/props/"

-- The same, standing on the land outside the town.
function place.outside(put, name, x, z, heading) return put(name, x, z, heading, land.height(x, z)) end

-- Gives `building` and `prop` functions that measure from the middle of an area, turned by `turn`.
function place.within(area, turn)
  local function shifted(put)
    return function(name, x, z, heading, y)
      local at = vec(x, 0, z):turned(turn or 0)
      return put(name, area.x + at.x, area.z + at.z, (heading or 0) + (turn or 0), y)
    end
  end
  return shifted(place.building), shifted(place.prop)
end

-- What make(building, prop, side) gives for the north, east, south and west sides, each laid out as if north.
function place.each_side(area, make)
  return each(4, function(side)
    local building, prop = place.within(area, 90 * (side - 1))
    return make(building, prop, side)
  end)
end

-- Ground to walk on: drawn, and collided with by `colliders` or else by its own triangles.
function place.ground(name, mesh, colliders)
  return object(name) { layer = "Ground", MeshRenderer { mesh = mesh, castShadows = false }, colliders or MeshCollider { mesh = mesh } }
end

return place
