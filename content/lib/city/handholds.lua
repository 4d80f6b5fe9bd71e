-- What the upright creature climbs. Ledges and ladders are triggers that only its casts see, and children of
-- their building, so that they go when it does.

local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"

local handholds = {}

local LOWEST, NARROWEST = 2.2, 1      -- metres; anything lower is vaulted
local THICKEST_COURSE, DEPTH = 0.8, 0.5
local LADDER_WIDTH, LADDER_OUT, RUNG = 0.56, 0.36, 0.45

function handholds.is_plain_box(shape)
  return shape.__name == "box" and not (shape.rotation or shape.taper or shape.lean)
end

local function top(box) return box.at[2] + vec(box.size).y / 2 end

local function is_ledge(shape)
  return handholds.is_plain_box(shape) and shape.at and top(shape) >= LOWEST and math.min(vec(shape.size).x, vec(shape.size).z) >= NARROWEST
end

-- The courses of trim that run round the building's middle, at any depth of plain lists.
local function find_courses(list, found)
  for _, item in ipairs(list) do
    if item and item.__name then
      if is_ledge(item) and item.size[2] <= THICKEST_COURSE and item.at[1] == 0 and item.at[3] == 0 then found[#found + 1] = item end
    elseif item and not (item.at or item.rotation or item.scale) then
      find_courses(item, found)
    end
  end
  return found
end

local function ledges(design)
  local boxes = find_courses(design, {})
  for _, solid in ipairs(with(design.solids or {}, design.bounds)) do
    local is_new = is_ledge(solid)
    for _, box in ipairs(boxes) do is_new = is_new and (math.abs(top(box) - top(solid)) > DEPTH or box.size[1] < solid.size[1]) end
    if is_new then boxes[#boxes + 1] = solid end
  end
  return each(boxes, function(box, i)
    return object("Ledge " .. i) {
      at = { box.at[1], top(box), box.at[3] }, layer = "Ledge",
      BoxCollider { size = { box.size[1], DEPTH, box.size[3] }, center = { 0, -DEPTH / 2, 0 }, isTrigger = true },
    }
  end)
end

-- A ladder is { x, y, z, height = }: its foot, on a wall that faces +Z.
function handholds.ladder_shapes(ladder)
  local height = ladder.height
  return {
    at = { ladder[1], ladder[2], ladder[3] + LADDER_OUT }, color = P.iron,
    { mirror = true,
      S.box { { 0.07, height + 0.7, 0.07 }, base = { LADDER_WIDTH / 2, 0, 0 } },
      S.box { { 0.07, 0.07, 0.9 }, at = { LADDER_WIDTH / 2, height + 0.68, -0.42 } } },
    each(math.floor(height / RUNG), function(i) return S.quad { { LADDER_WIDTH, 0.07 }, at = { 0, i * RUNG, 0 }, color = P.yellow, twoSided = true } end),
  }
end

local function ladder_object(ladder, i)
  return object("Ladder " .. i) {
    at = { ladder[1], ladder[2], ladder[3] + LADDER_OUT }, rotation = { 0, 180, 0 }, layer = "Ladder",
    -- Wider than it looks, and on into the ground, for the feet to find.
    BoxCollider { size = { 1.2, ladder.height + 0.3, 0.1 }, center = { 0, (ladder.height - 0.3) / 2, 0.05 }, isTrigger = true },
  }
end

function handholds.objects(design)
  return { ledges(design), each(design.ladders or {}, ladder_object) }
end

return handholds
