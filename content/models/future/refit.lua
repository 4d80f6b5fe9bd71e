-- Makes new models from old ones.
local refit = {}

-- A deep copy, in which `change` may alter each table.
local function rewrite(item, change)
  if type(item) ~= "table" or getmetatable(item) then return item end
  local copy = {}
  for key, value in next, item do copy[key] = key == "bones" and value or rewrite(value, change) end
  change(copy)
  return copy
end

-- `colors` gives the new colour for each old one. Those in the set `lit` glow, though not as a band of a loft.
function refit.repaint(model, colors, lit)
  return rewrite(model, function(shape)
    local color = colors[shape.color or ""]
    if not color then return end
    shape.color = color
    if lit[color] and (shape.__name or shape.segments) then shape.glow = 1 end
  end)
end

-- The shapes of a model at rest, to be carried whole by a bone of another.
function refit.statue(model)
  return rewrite(model, function(shape)
    shape.bone, shape.bones = nil, nil
    for _, section in ipairs(shape.sections or {}) do section[3], section.weights = nil, nil end
  end)
end

return refit
