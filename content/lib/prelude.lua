-- The words that every description can use. docs/content.md shows them at work.

local function shallow_copy(source)
  local copy = {}
  for key, value in next, source do copy[key] = value end
  return copy
end

local function tagged(kind, name, body)
  if type(name) ~= "string" then error(kind .. " needs a name or a path, got " .. type(name), 3) end
  if type(body) ~= "table" then error(name .. " needs a table, got " .. type(body), 3) end
  local result = shallow_copy(body)
  result.__kind, result.__name = kind, name
  return result
end

-- object "Name" { at =, rotation =, scale =, tag =, layer =, active =, components and children... }
function object(name)
  return function(body) return (tagged("object", name, body)) end
end

-- prefab "path" { name =, the same as an object, and overrides... }
function prefab(path)
  return function(body) return (tagged("prefab", path, body)) end
end

-- override "Child/Path" { ... } changes an object that is already there.
function override(path)
  return function(body) return (tagged("override", path, body)) end
end

-- ref "../Wheel", or ref("../Wheel", "Spinner") to pick among components that would fit.
function ref(path, component)
  return (tagged("ref", path, { type = component }))
end

-- call("../Door", "Door.Open", arguments...) is one listener of a designer event.
function call(path, member, ...)
  return (tagged("call", path, { member = member, ... }))
end

-- A copy of `base` with the named entries of `changes` replaced and its list items appended.
function with(base, changes)
  local result = shallow_copy(base)
  for key, value in next, changes or {} do
    if type(key) ~= "number" then result[key] = value end
  end
  for _, item in ipairs(changes or {}) do result[#result + 1] = item end
  return result
end

-- each(count, f) or each(list, f): the list of what f(item, index) returns, without the nils.
function each(source, make)
  local results, counting = {}, type(source) == "number"
  for index = 1, counting and source or #source do
    results[#results + 1] = make(counting and index or source[index], index)
  end
  return results
end

-- A generator that always gives the same numbers: rand(), rand(low, high) or rand(list).
function random(seed)
  local state = math.floor(seed) * 0x9E3779B97F4A7C15 + 1
  return function(low, high)
    state = state * 6364136223846793005 + 1442695040888963407
    local unit = (state >> 40) / (1 << 24)
    if type(low) == "table" then return low[1 + math.floor(unit * #low)] end
    return low and low + (high - low) * unit or unit
  end
end

-- The objects for a model's `bones`, as a list of the outermost ones.
function bone_objects(rows)
  local roots, made, places = {}, {}, {}
  for _, row in ipairs(rows) do
    local at, from = row.at or { 0, 0, 0 }, places[row.parent] or { 0, 0, 0 }
    local bone = object(row.name) { at = { at[1] - from[1], at[2] - from[2], at[3] - from[3] } }
    table.insert(made[row.parent] or roots, bone)
    made[row.name], places[row.name] = bone, at
  end
  return roots
end

-- Model { "models/deer", other fields of MeshRenderer... } is the renderer, with the model's bones as
-- children. With `skeleton = ref "..."` it uses the bones that are already there.
function Model(fields)
  local renderer = tagged("component", "MeshRenderer", fields)
  renderer.mesh, renderer[1] = fields.mesh or fields[1], nil
  if fields.skeleton then return renderer end
  local model = type(renderer.mesh) == "string" and require(renderer.mesh) or renderer.mesh
  return { renderer, bone_objects(model.bones or {}) }
end

-- Content must come out the same in every run, and Lua's own table order and dice do not.
math.random, math.randomseed = nil, nil

local function key_order(a, b)
  if type(a) ~= type(b) then return type(a) < type(b) end
  return a < b
end

function pairs(source)
  local keys, index = {}, 0
  for key in next, source do keys[#keys + 1] = key end
  table.sort(keys, key_order)
  return function()
    index = index + 1
    if keys[index] ~= nil then return keys[index], source[keys[index]] end
  end
end

-- Any other word with a capital in it is a component, which the loader looks up. Files share no globals.
setmetatable(_G, {
  __index = function(_, name)
    if not name:match("%u") then error('unknown name "' .. name .. '"', 2) end
    return function(fields) return (tagged("component", name, fields)) end
  end,
  __newindex = function(_, name) error('"' .. name .. '" must be local', 2) end,
})

return true
