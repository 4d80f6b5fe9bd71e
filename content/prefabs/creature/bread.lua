-- The loaf. Each end flops after the target that its solver is given.

local function chain(name)
  return object(name .. "Solver") {
    CCDIK { each(4, function(i) return ref("/Loaf//" .. name .. i - 1) end), maxBend = 11, wobble = 2.6 },
  }
end

return object "Bread" { Model { "models/creature/bread" }, chain "Front", chain "Back" }
