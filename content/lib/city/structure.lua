-- Turns the design of a building or a prop into its prefab. Every one in the town comes through here.
--
-- A design faces +Z and stands on its origin. It is a list of decorative shapes, with
--   name     the object's name
--   solids   closed convex shapes, which are drawn and collide
--   bounds   convex shapes that only collide, for things too fine to collide as they are drawn
--   seen     from how many metres away a prop is drawn
--   far      simpler shapes, to be drawn at a distance

local structure = {}

local PROP_SEEN, FAR = 75, 90

local function collider(shape)
  local is_plain_box = shape.__name == "box" and not (shape.rotation or shape.taper or shape.lean)
  if is_plain_box then return BoxCollider { size = shape.size, center = shape.at } end
  return MeshCollider { mesh = shape, convex = true }
end

local function build(design, seen)
  local solids = design.solids or {}
  return object(design.name) {
    MeshRenderer {
      materials = { "materials/building" },
      mesh = { solids, table.unpack(design) }, drawDistance = seen, farMesh = design.far, farDistance = design.far and FAR,
    },
    each(solids, collider),
    each(design.bounds or {}, collider),
  }
end

function structure.building(design) return build(design) end
function structure.prop(design) return build(design, design.seen or PROP_SEEN) end

return structure
