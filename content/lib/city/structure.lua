-- Turns the design of a building or a prop into its prefab. Every one in the town comes through here.
--
-- A design faces +Z and stands on its origin. It is a list of decorative shapes, with
--   name     the object's name
--   solids   closed convex shapes, which are drawn and collide
--   bounds   convex shapes that only collide, for things too fine to collide as they are drawn
--   ladders  where it has any, as lib/city/handholds takes them; its ledges are found from its shapes
--   seen     from how many metres away a prop is drawn
--   slender  true for a post or a trunk, which the camera passes through and hides rather than stopping short of
--   posts    the thin posts of something that is not slender as a whole, such as a stall: drawn and colliding as a
--            slender child of their own, which breaks the whole when it breaks
--   far      simpler shapes, to be drawn at a distance
--   durability  how hard it is to break, where lib/city/durability does not say; false for never
--   material    in place of the town's own, "materials/building"
--   hides       objects that go out when it breaks, such as a lamp's light

local durabilities, handholds = require "lib/city/durability", require "lib/city/handholds"

local structure = {}

local PROP_SEEN, FAR = 75, 90

local function collider(shape)
  if handholds.is_plain_box(shape) then return BoxCollider { size = shape.size, center = shape.at } end
  return MeshCollider { mesh = shape, convex = true }
end

local function durability(design, usual_durability)
  return design.durability or durabilities[design.name] or usual_durability
end

local function health_bar(design, usual_durability)
  local fields = { Durability = durability(design, usual_durability) }
  if not design.hides then return ObjectHasHealthBar(fields) end
  return ObejctHasHealthBarDestroyer(with(fields, { ExplodeObjects = design.hides }))
end

local function posts(design, seen, breaks, usual_durability)
  return object "Posts" {
    layer = "Slender",
    MeshRenderer { materials = { design.material or "materials/building" }, mesh = design.posts, drawDistance = seen },
    each(design.posts, collider),
    breaks and ObjectHasHealthBar { Durability = durability(design, usual_durability), explodeObject = ref "..", HPDisplayObj = ref ".." },
  }
end

local function build(design, seen, usual_durability)
  local solids = design.solids or {}
  local breaks = design.durability ~= false and (design.solids or design.bounds) ~= nil
  return object(design.name) {
    layer = design.slender and "Slender" or nil,
    MeshRenderer {
      materials = { design.material or "materials/building" },
      mesh = { solids, each(design.ladders or {}, handholds.ladder_shapes), table.unpack(design) },
      drawDistance = seen, farMesh = design.far, farDistance = design.far and FAR,
    },
    each(solids, collider),
    each(design.bounds or {}, collider),
    handholds.objects(design),
    breaks and health_bar(design, usual_durability),
    design.posts and posts(design, seen, breaks, usual_durability),
  }
end

function structure.building(design) return build(design, nil, 2.5) end
function structure.prop(design) return build(design, design.seen or PROP_SEEN, 0) end

return structure
